/*
 * Turns a piece's parameters into lists of timed, pitched and panned note events, one list per
 * part. The composer first has the tune written into m_tune, then hands each part to the writer
 * for its role. The writers convert steps to beats and beats to seconds, where swing and tempo are
 * applied, then loosen the start and vary the loudness. Both of those draw from one shared random
 * stream, so adding, dropping or reordering notes or parts shifts the random values of whatever is
 * written later. The tune must exist before a melody part is written.
 */
#include "music/Composer.h"

#include "music/MelodyWriter.h"
#include "music/VoiceLeader.h"

#include <algorithm>
#include <cmath>

namespace music {

namespace {

// Chord, bass and drum patterns share this table, so a letter has the same base loudness in each.
// Callers must skip '.' first, since it would fall through to the default and count as a normal
// note of 0.9.
double stepVelocity(char c)
{
    switch (c) {
    case 'X':
    case 'D':
    case 'R':
        return 1.0;
    case 'x':
    case 'U':
        return 0.78;
    case 'o':
    case 'd':
    case 'r':
        return 0.6;
    case 'u':
        return 0.5;
    case '-':
        return 0.32;
    default:
        // Bass degrees: upper case is a normal note, lower case a soft one.
        return (c >= 'a' && c <= 'z') ? 0.62 : 0.9;
    }
}

// Downbeats lead, off-beats lean back a little.
double metricWeight(int step, int stepsPerBar)
{
    if (step == 0) {
        return 1.0;
    }
    // In a sixteen-step bar, step 0 gets 1.0, step 8 gets 0.94, steps 4 and 12 get 0.9, other even
    // steps 0.84 and odd steps 0.78. In a twelve-step bar the middle is step 6, which is not on a
    // beat, so 0.94 is not used.
    if (step % 4 == 0) {
        return step == stepsPerBar / 2 ? 0.94 : 0.9;
    }
    return step % 2 == 0 ? 0.84 : 0.78;
}

// The pitch of a pitch class in the octave from a tritone below the centre.
int nearest(int pitchClass, int centre)
{
    // The result lies from centre - 6 to centre + 5. The loop has no other end than a match, so
    // the pitch class must be within 0..11. With centre 40 and pitch class 0 it starts at 34 and
    // stops at 36. The double modulo keeps the comparison right for negative pitches.
    for (int p = centre - 6;; ++p) {
        if (((p % 12) + 12) % 12 == pitchClass) {
            return p;
        }
    }
}

// Where each drum sits in the stereo field, as on a drummer's kit seen from the front.
double kitPan(DrumSound sound)
{
    // These are offsets: writeDrums adds them to the part's own pan and clamps the sum. Kick,
    // snare and brush take the default and stay at the part's position.
    switch (sound) {
    case DrumSound::Hat:
    case DrumSound::OpenHat: return 0.3;
    case DrumSound::Shaker: return -0.35;
    case DrumSound::Tambourine: return 0.4;
    case DrumSound::Rim: return -0.15;
    case DrumSound::Clap: return 0.08;
    default: return 0.0;
    }
}

} // namespace

// The piece is held by reference, so it must outlive the composer.
Composer::Composer(const PieceSpec& piece) : m_piece(piece), m_random(piece.seed * 104729 + 3) {}

double Composer::seconds(double beat) const
{
    // Swing pushes each off-beat eighth later, squeezing the second half of the beat.
    const double whole = std::floor(beat);
    const double fraction = beat - whole;
    // The middle of the beat moves while whole beats stay put, and each half is stretched or
    // squeezed linearly. With swing 1 the middle is 0.667, so beat 0.5 lands at 0.667 and beat
    // 0.75 at 0.833.
    const double middle = 0.5 + m_piece.swing / 6.0;
    const double warped = fraction < 0.5 ? fraction * middle / 0.5 : middle + (fraction - 0.5) * (1.0 - middle) / 0.5;
    return (whole + warped) * m_piece.secondsPerBeat();
}

bool Composer::plays(const PartSpec& part, int bar) const
{
    // Bars passed in count from 0, while firstBar and lastBar count from 1 and are inclusive; a
    // lastBar of 0 means the end of the piece. A part with firstBar 5 and lastBar 8 plays bars 4
    // to 7.
    const int last = part.lastBar == 0 ? m_piece.bars : part.lastBar;
    return bar + 1 >= part.firstBar && bar + 1 <= last;
}

// A step is a quarter of a beat: with four beats per bar, bar 2 step 6 is beat 9.5.
double Composer::stepBeat(int bar, int step) const { return bar * m_piece.beatsPerBar + step / 4.0; }

int Composer::stepsToNextOnset(const std::string& steps, int step) const
{
    // The search ends with the pattern string and does not wrap to its start. In "x..x" step 0
    // gives 3 and step 3 gives 1, so the result is at least 1 and no note gets a zero gap.
    const int count = static_cast<int>(steps.size());
    int next = step + 1;
    while (next < count && steps[static_cast<std::size_t>(next)] == '.') {
        ++next;
    }
    return next - step;
}

double Composer::loosen(double timeSeconds, double amountMs)
{
    // The amount is the largest shift to either side when humanize is 1. A number is drawn even
    // when humanize is 0, so that setting does not change how far the random stream advances.
    return timeSeconds + m_random.range(-1.0, 1.0) * amountMs * 0.001 * m_piece.humanize;
}

double Composer::vary(double velocity)
{
    // With humanize at 1 the loudness moves by up to 12 percent either way. The lower clamp keeps
    // faint notes from vanishing, and the upper one means a note already at 1.0 can only get
    // softer.
    return std::clamp(velocity * (1.0 + m_random.range(-0.12, 0.12) * m_piece.humanize), 0.05, 1.0);
}

void Composer::writeMelody(const PartSpec& part, PartScore& out)
{
    for (const TuneNote& note : m_tune) {
        // A note belongs to the bar it starts in, so one that begins in the part's last bar keeps
        // its full length beyond it.
        const int bar = static_cast<int>(note.beat) / m_piece.beatsPerBar;
        if (!plays(part, bar)) {
            continue;
        }
        NoteEvent event;
        event.start = loosen(seconds(note.beat), 6.0);
        // Both ends are converted separately so that the length follows the swing; subtracting the
        // unloosened start keeps the random shift out of the duration.
        event.duration = seconds(note.beat + note.length * part.articulation) - seconds(note.beat);
        event.pitch = note.pitch + 12 * part.octaveShift;
        event.velocity = vary(note.accent);
        event.pan = part.pan;
        out.notes.push_back(event);
    }
}

void Composer::writeChords(const PartSpec& part, PartScore& out)
{
    // Voice the loop twice and keep the second pass, so the first chord is led from the last
    // one just as every other chord is from its predecessor.
    VoiceLeader leader(part.centre, part.voices);
    // Every bar is voiced, even those the part rests in, so the voice leading does not depend on
    // where the part enters.
    std::vector<std::vector<int>> voicings(static_cast<std::size_t>(m_piece.bars));
    for (int pass = 0; pass < 2; ++pass) {
        for (int bar = 0; bar < m_piece.bars; ++bar) {
            auto& voicing = voicings[static_cast<std::size_t>(bar)];
            // A new voicing is made only where the chord slot begins; the other bars copy the one
            // before. Bar 0 always begins a slot, so the index bar - 1 is never negative.
            voicing = bar % m_piece.barsPerChord == 0 ? leader.next(m_piece.chordAtBar(bar))
                                                      : voicings[static_cast<std::size_t>(bar - 1)];
        }
    }

    const int stepsPerBar = m_piece.stepsPerBar();
    const double beat = m_piece.secondsPerBeat();
    // Voices are spread evenly from pan - spread to pan + spread: with pan 0 and spread 0.6, three
    // voices sit at -0.6, 0 and 0.6. A single voice returns early, which also avoids dividing by
    // zero.
    auto panOf = [&](std::size_t voice, std::size_t count) {
        if (count < 2) {
            return part.pan;
        }
        return std::clamp(part.pan + part.spread * (2.0 * static_cast<double>(voice) / static_cast<double>(count - 1) - 1.0), -1.0, 1.0);
    };
    // Loudness is varied here, but the start must arrive already loosened, because a strum loosens
    // once for the whole chord while other styles do it per note.
    auto add = [&](double start, double duration, int pitch, double velocity, double pan) {
        NoteEvent event;
        event.start = start;
        event.duration = duration;
        event.pitch = pitch;
        event.velocity = vary(velocity);
        event.pan = pan;
        out.notes.push_back(event);
    };

    for (int bar = 0; bar < m_piece.bars; ++bar) {
        if (!plays(part, bar)) {
            continue;
        }
        const std::vector<int>& voicing = voicings[static_cast<std::size_t>(bar)];
        const std::size_t count = voicing.size();
        if (part.style == ChordStyle::Sustain) {
            // A held chord is struck only where its slot begins, or in the part's first bar, so
            // that a part entering midway is not silent until the next change.
            if (bar % m_piece.barsPerChord != 0 && bar + 1 != part.firstBar) {
                continue;
            }
            int span = 1;
            while (span < m_piece.barsPerChord && bar + span < m_piece.bars && plays(part, bar + span)) {
                ++span;
            }
            const double start = seconds(bar * m_piece.beatsPerBar);
            const double length = span * m_piece.beatsPerBar * beat * part.articulation;
            for (std::size_t v = 0; v < count; ++v) {
                add(loosen(start, 10.0), length, voicing[v], 0.75, panOf(v, count));
            }
            continue;
        }

        // Starting again in each bar makes every bar's arpeggio begin on the first voice.
        int arpeggioIndex = 0;
        for (int step = 0; step < stepsPerBar && step < static_cast<int>(part.steps.size()); ++step) {
            const char c = part.steps[static_cast<std::size_t>(step)];
            if (c == '.') {
                continue;
            }
            const double startBeat = stepBeat(bar, step);
            const int gap = stepsToNextOnset(part.steps, step);
            const double start = seconds(startBeat);
            // Converting both ends gives swung lengths: two eighths in a beat at swing 1 last
            // 0.667 and 0.333 of the beat before articulation.
            const double length = (seconds(startBeat + gap / 4.0) - start) * part.articulation;
            const double velocity = stepVelocity(c) * metricWeight(step, stepsPerBar);
            switch (part.style) {
            case ChordStyle::Block:
                for (std::size_t v = 0; v < count; ++v) {
                    add(loosen(start, 5.0), length, voicing[v], velocity, panOf(v, count));
                }
                break;
            case ChordStyle::Arpeggio:
            case ChordStyle::UpDown: {
                std::vector<int> run = voicing;
                // The first voice returns an octave up to close the run, so the voicing must not
                // be empty.
                run.push_back(voicing.front() + 12);
                const int n = static_cast<int>(run.size());
                int index = arpeggioIndex % n;
                if (part.style == ChordStyle::UpDown && n > 1) {
                    // Three voices make a run of four and a cycle of six: 0, 1, 2, 3, 2, 1. The
                    // turning notes are not repeated.
                    const int cycle = arpeggioIndex % (2 * n - 2);
                    index = cycle < n ? cycle : 2 * n - 2 - cycle;
                }
                ++arpeggioIndex;
                add(loosen(start, 5.0), length, run[static_cast<std::size_t>(index)], velocity,
                    panOf(static_cast<std::size_t>(index), run.size()));
                break;
            }
            case ChordStyle::Strum: {
                // A down-strum sounds every string from the lowest, an up-strum the top few from
                // the highest, each string a few milliseconds after the last.
                const bool down = c == 'D' || c == 'd' || c == 'x' || c == 'X';
                const double spacing = (down ? 0.012 : 0.009) * (0.8 + 0.4 * m_random.uniform());
                const std::size_t strings = down ? count : std::min<std::size_t>(count, 3);
                // Loosening once per strum keeps the strings in order and evenly spaced.
                const double strumStart = loosen(start, 4.0);
                for (std::size_t s = 0; s < strings; ++s) {
                    const std::size_t v = down ? s : count - 1 - s;
                    // Each string is shortened by its own delay, so the whole chord stops
                    // together.
                    add(strumStart + spacing * static_cast<double>(s), length - spacing * static_cast<double>(s), voicing[v],
                        velocity * (1.0 - 0.05 * static_cast<double>(s)), panOf(v, count));
                }
                break;
            }
            case ChordStyle::Roll: {
                std::vector<int> run = voicing;
                for (std::size_t v = 0; v < count; ++v) {
                    run.push_back(voicing[v] + 12);
                }
                // Dividing by the articulation recovers the full gap to the next onset, and the
                // run is fitted into it. Eight notes in a 0.25 second gap are 0.031 seconds apart;
                // in a one second gap the cap of 0.06 applies.
                const double spacing = std::min(0.06, (length / part.articulation) / static_cast<double>(run.size()));
                for (std::size_t r = 0; r < run.size(); ++r) {
                    const double noteStart = start + spacing * static_cast<double>(r);
                    add(loosen(noteStart, 3.0), std::max(0.05, length - spacing * static_cast<double>(r)), run[r],
                        velocity * (0.85 + 0.15 * static_cast<double>(r) / static_cast<double>(run.size())),
                        panOf(r, run.size()));
                }
                break;
            }
            // Sustained chords were written above, before the step loop.
            case ChordStyle::Sustain:
                break;
            }
        }
    }
}

void Composer::writeBass(const PartSpec& part, PartScore& out)
{
    const int stepsPerBar = m_piece.stepsPerBar();
    for (int bar = 0; bar < m_piece.bars; ++bar) {
        if (!plays(part, bar)) {
            continue;
        }
        const Chord& chord = m_piece.chordAtBar(bar);
        // The last bar looks ahead to bar 0, so the bass leads back into the start of the loop.
        const Chord& following = m_piece.chordAtBar((bar + 1) % m_piece.bars);
        const int root = nearest(chord.root, part.centre);
        const int nextRoot = nearest(following.root, part.centre);
        for (int step = 0; step < stepsPerBar && step < static_cast<int>(part.steps.size()); ++step) {
            const char c = part.steps[static_cast<std::size_t>(step)];
            if (c == '.') {
                continue;
            }
            int pitch = root;
            switch (c) {
            case '5':
                // A fifth that would climb more than 9 semitones above the centre is played below
                // the root. With centre 40, root 42 goes up to 49, but root 43 goes down to 38.
                pitch = root + 7 > part.centre + 9 ? root - 5 : root + 7;
                break;
            case '3':
                // The chord's second tone is taken as an interval of 0 to 11 above the root: root
                // 9 with tone 0 gives 3 semitones.
                pitch = root + ((chord.tones[1] - chord.root + 12) % 12);
                break;
            case 'O':
            case 'o':
                pitch = root + 12;
                break;
            case 'A':
            case 'a': {
                // The scale note next to the coming root, on the side the line arrives from; if the
                // chord does not change, walk up to the fifth's neighbour instead.
                const int target = nextRoot == root ? root + 7 : nextRoot;
                const int side = target > root ? -1 : 1;
                int approach = target + side;
                // In C major, going from 36 to 41 uses 40. Going from 36 to 43, the neighbour 42
                // is outside the key, so 41 is used. A neighbour equal to the root is also passed
                // over, as it would just repeat it.
                if (!m_piece.key.contains(approach) || approach == root) {
                    approach = target + 2 * side;
                }
                pitch = approach;
                break;
            }
            default:
                break;
            }
            const double startBeat = stepBeat(bar, step);
            const int gap = stepsToNextOnset(part.steps, step);
            NoteEvent event;
            event.start = loosen(seconds(startBeat), 4.0);
            event.duration = (seconds(startBeat + gap / 4.0) - seconds(startBeat)) * part.articulation;
            event.pitch = pitch;
            event.velocity = vary(stepVelocity(c) * metricWeight(step, stepsPerBar));
            event.pan = part.pan;
            out.notes.push_back(event);
        }
    }
}

void Composer::writeDrums(const PartSpec& part, PartScore& out)
{
    const int stepsPerBar = m_piece.stepsPerBar();
    for (int bar = 0; bar < m_piece.bars; ++bar) {
        if (!plays(part, bar)) {
            continue;
        }
        // Bars are counted from the start of the piece, not from the part's entry. The fill
        // replaces the kit for the whole bar, so a kit line missing from the fill is silent there.
        const bool fillBar = !part.fill.empty() && bar % 8 == 7;
        for (const DrumLine& line : fillBar ? part.fill : part.kit) {
            for (int step = 0; step < stepsPerBar && step < static_cast<int>(line.steps.size()); ++step) {
                const char c = line.steps[static_cast<std::size_t>(step)];
                if (c == '.') {
                    continue;
                }
                NoteEvent event;
                event.start = loosen(seconds(stepBeat(bar, step)), 3.0);
                // A nominal length: DrumKit shapes each hit with its own decay and does not read
                // it.
                event.duration = 0.1;
                event.velocity = vary(stepVelocity(c) * metricWeight(step, stepsPerBar));
                event.pan = std::clamp(part.pan + kitPan(line.sound), -1.0, 1.0);
                event.drum = line.sound;
                out.notes.push_back(event);
            }
        }
    }
}

Score Composer::compose()
{
    // Written once, before any part, so that all melody parts share the same tune.
    m_tune = MelodyWriter(m_piece).write();
    Score score;
    score.loopSeconds = m_piece.loopSeconds();
    score.reverb = m_piece.reverb;
    score.seed = m_piece.seed;
    for (const PartSpec& part : m_piece.parts) {
        PartScore out;
        out.instrument = part.role == PartRole::Drums ? "drums" : part.instrument;
        out.level = part.level;
        out.reverbSend = part.reverb;
        switch (part.role) {
        case PartRole::Melody: writeMelody(part, out); break;
        case PartRole::Chords: writeChords(part, out); break;
        case PartRole::Bass: writeBass(part, out); break;
        case PartRole::Drums: writeDrums(part, out); break;
        }
        score.parts.push_back(std::move(out));
    }
    return score;
}

} // namespace music
