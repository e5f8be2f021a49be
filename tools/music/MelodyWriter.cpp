/*
 * Composes the tune bar by bar and then flattens it into timed notes. write lays out the plan: a
 * bar is either composed afresh, from a rhythm cell and then one pitch per slot, or adapted from
 * an earlier bar to the chord now under it. m_current, the last pitch, and m_lastInterval carry
 * the line from one composed bar to the next, so bars must be composed in playing order. The
 * random choices all come from one generator, so adding or moving a draw can change everything
 * chosen after it.
 */
#include "music/MelodyWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace music {

namespace {

using Cells = std::vector<std::vector<int>>;

// Rhythm cells in eighths, per metre, from calm to busy; negative numbers are rests.
const Cells& calmCells(int beats)
{
    // Each cell here and in the tables below adds up to a full bar: 8 eighths for four beats, 6
    // for three. write places notes by summing these lengths, so a cell with another total would
    // leave a gap or run into the next bar.
    static const Cells four{{4, 4}, {6, 2}, {4, 2, 2}, {2, 2, 4}, {3, 3, 2}, {2, 6}};
    static const Cells three{{4, 2}, {6}, {2, 4}, {3, 1, 2}};
    return beats == 3 ? three : four;
}

const Cells& steadyCells(int beats)
{
    static const Cells four{{2, 2, 2, 2}, {3, 1, 2, 2}, {2, 1, 1, 4}, {2, 2, 3, 1}, {1, 1, 2, 2, 2}, {2, 1, 1, 2, 2}, {3, 1, 4}};
    static const Cells three{{2, 2, 2}, {3, 1, 2}, {2, 1, 1, 2}, {1, 1, 2, 2}};
    return beats == 3 ? three : four;
}

const Cells& busyCells(int beats)
{
    static const Cells four{{1, 1, 1, 1, 2, 2}, {2, 1, 1, 1, 1, 2}, {1, 1, 2, 1, 1, 2}, {3, 1, 1, 1, 2}, {1, 1, 1, 1, 1, 1, 2}};
    static const Cells three{{1, 1, 1, 1, 2}, {2, 1, 1, 1, 1}, {1, 1, 2, 1, 1}, {1, 1, 1, 1, 1, 1}};
    return beats == 3 ? three : four;
}

const Cells& cadenceCells(int beats)
{
    static const Cells four{{2, 2, 4}, {4, 4}, {6, -2}, {3, 1, 4}, {4, 2, -2}};
    static const Cells three{{4, 2}, {6}, {4, -2}, {2, 4}};
    return beats == 3 ? three : four;
}

int pitchClassOf(int pitch) { return ((pitch % 12) + 12) % 12; }

} // namespace

// The piece is held by reference and must outlive the writer. Slots are eighths, two to a beat.
MelodyWriter::MelodyWriter(const PieceSpec& piece)
    : m_piece(piece), m_random(piece.seed * 7919 + 17), m_slotsPerBar(piece.beatsPerBar * 2)
{
}

std::vector<int> MelodyWriter::pickRhythm(double density)
{
    const double d = std::clamp(density, 0.0, 1.0);
    // calm, busy and the middle term add up to 1, and the extra 0.2 goes to the steady cells. At
    // density 0.5 the shares are 0.25, 0.25 and 0.7 out of 1.2, so steady comes up about 58 % of
    // the time.
    const double calm = (1.0 - d) * (1.0 - d);
    const double busy = d * d;
    const double roll = m_random.uniform() * (calm + busy + 2.0 * d * (1.0 - d) + 0.2);
    const Cells& pool = roll < calm ? calmCells(m_piece.beatsPerBar)
                        : roll < calm + busy ? busyCells(m_piece.beatsPerBar)
                                             : steadyCells(m_piece.beatsPerBar);
    return pool[static_cast<std::size_t>(m_random.below(static_cast<int>(pool.size())))];
}

std::vector<int> MelodyWriter::pickCadence()
{
    const Cells& pool = cadenceCells(m_piece.beatsPerBar);
    return pool[static_cast<std::size_t>(m_random.below(static_cast<int>(pool.size())))];
}

int MelodyWriter::stepFrom(int pitch, int steps, int bar) const
{
    const auto scale = m_piece.chordAtBar(bar).scaleOver(m_piece.key);
    auto inScale = [&](int p) { return std::find(scale.begin(), scale.end(), pitchClassOf(p)) != scale.end(); };
    // Off-scale pitches (from a chord change) first settle on the nearest scale note.
    int current = pitch;
    // Tries one, two, then three semitones away, the lower side first. Settling is not counted as
    // a step: on a C major scale, 61 with one step up goes to 60 and then to 62.
    for (int offset = 0; offset < 3 && !inScale(current); ++offset) {
        current = inScale(pitch - offset - 1) ? pitch - offset - 1 : pitch + offset + 1;
    }
    const int direction = steps > 0 ? 1 : -1;
    for (int taken = 0; taken < std::abs(steps); ++taken) {
        // Needs a scale with at least one note in it, or the search would not end.
        do {
            current += direction;
        } while (!inScale(current));
    }
    return current;
}

int MelodyWriter::chordToneNear(int target, int bar) const
{
    const Chord& chord = m_piece.chordAtBar(bar);
    const int low = m_piece.melody.low;
    const int high = m_piece.melody.high;
    int best = target;
    int bestDistance = 100;
    for (int p = low; p <= high; ++p) {
        // The strict comparison gives ties to the lower note. With no chord tone in the range, the
        // target comes back as it was.
        if (chord.contains(p) && std::abs(p - target) < bestDistance) {
            best = p;
            bestDistance = std::abs(p - target);
        }
    }
    return best;
}

int MelodyWriter::contourTarget(double phrasePosition, double lift) const
{
    // An arch over each phrase: rising to its peak past the middle, settling at its end.
    const double low = m_piece.melody.low;
    const double span = m_piece.melody.high - low;
    const double arch = std::sin(std::numbers::pi * std::clamp(phrasePosition * 0.9 + 0.05, 0.0, 1.0));
    // At the start of a phrase the arch is about 0.16, so a range of 60 to 84 gives 60 + 24 *
    // 0.363, which rounds to 69; a lift of 0.15 makes it 72.
    return static_cast<int>(std::lround(low + span * (0.3 + 0.4 * arch + lift)));
}

MelodyWriter::Bar MelodyWriter::composeBar(int bar, const std::vector<int>& slots, double lift, Ending ending,
                                           double phrasePosition)
{
    Bar result;
    result.slots = slots;
    int position = 0;
    std::size_t lastSounding = slots.size();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i] > 0) {
            lastSounding = i;
        }
    }
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const int length = std::abs(slots[i]);
        if (slots[i] < 0) {
            // A rest still takes an entry, which keeps pitches lined up with slots.
            result.pitches.push_back(m_current);
            position += length;
            continue;
        }
        const double where = phrasePosition + 0.25 * position / m_slotsPerBar;
        const int target = contourTarget(where, lift);
        // With four beats, position 4 is the third beat. Notes of three eighths or more count as
        // strong wherever they fall, since a clash would be heard for longer.
        const bool strong = position == 0 || (m_piece.beatsPerBar == 4 && position == 4) || length >= 3;
        int pitch = m_current;
        // 0 means nothing has been written yet, so the tune opens on the chord tone nearest its
        // contour.
        if (m_current == 0) {
            pitch = chordToneNear(target, bar);
        } else if (i == lastSounding && ending != Ending::Open) {
            // Phrase endings settle on a chord tone: the root to close, or the chord tone nearest
            // the note the next phrase begins with, so that it follows by step.
            const Chord& chord = m_piece.chordAtBar(bar);
            if (ending == Ending::LeadOn) {
                // Near the next note, without a big leap from the note before.
                double bestCost = 1e9;
                for (int p = std::max(m_piece.melody.low, m_current - 7); p <= std::min(m_piece.melody.high, m_current + 7); ++p) {
                    // From 67 towards 60 over a C major chord, 60 costs 0 + 4.2, 64 costs 4 + 1.8
                    // and 67 costs 7, so 60 wins. If no chord tone is in reach, the current pitch
                    // is kept.
                    const double cost = std::abs(p - m_leadTarget) + 0.6 * std::abs(p - m_current);
                    if (chord.contains(p) && cost < bestCost) {
                        bestCost = cost;
                        pitch = p;
                    }
                }
            } else {
                int best = m_current;
                int bestDistance = 100;
                for (int p = m_piece.melody.low; p <= m_piece.melody.high; ++p) {
                    if (pitchClassOf(p) == chord.root && std::abs(p - m_current) < bestDistance) {
                        best = p;
                        bestDistance = std::abs(p - m_current);
                    }
                }
                pitch = best;
            }
        } else {
            pitch = choosePitch(bar, target, strong, length);
        }
        if (pitch > m_piece.melody.high) {
            pitch = stepFrom(m_piece.melody.high + 1, -1, bar);
        }
        if (pitch < m_piece.melody.low) {
            pitch = stepFrom(m_piece.melody.low - 1, 1, bar);
        }
        // The first note has no interval; measured from 0 it would look like a huge leap that the
        // next note must answer.
        if (m_current != 0) {
            m_lastInterval = pitch - m_current;
        }
        m_current = pitch;
        result.pitches.push_back(pitch);
        position += length;
    }
    return result;
}

int MelodyWriter::choosePitch(int bar, int target, bool strong, int length)
{
    // Every scale note within a fifth is weighed: chord tones on strong beats, steps between
    // them, the phrase's arch, no big leaps, a leap answered by a step back, few repeats.
    const Chord& chord = m_piece.chordAtBar(bar);
    const auto scale = chord.scaleOver(m_piece.key);
    int best = m_current;
    double bestScore = -1e9;
    for (int p = std::max(m_piece.melody.low, m_current - 7); p <= std::min(m_piece.melody.high, m_current + 7); ++p) {
        if (std::find(scale.begin(), scale.end(), pitchClassOf(p)) == scale.end()) {
            continue;
        }
        const int interval = p - m_current;
        const int size = std::abs(interval);
        const bool chordTone = chord.contains(p);
        double score = -0.22 * std::abs(p - target);
        if (strong || length >= 4) {
            // This gap of 7 points is far wider than the random part, at most 1.6, so a note
            // outside the chord wins only when the chord tones lose heavily on the other counts.
            score += chordTone ? 3.0 : -4.0;
        } else {
            score += chordTone ? 0.8 : 0.0;
            score += (size == 1 || size == 2) ? 2.2 : 0.0;
        }
        score -= size > 4 ? 0.45 * (size - 4) : 0.0;
        if (size == 0) {
            score -= m_lastInterval == 0 ? 3.5 : 1.2;
        }
        if (std::abs(m_lastInterval) >= 5) {
            // A step back turns against the leap by no more than two semitones: after a jump of
            // +7, moving -2 gains 3 while +2 loses 2.
            const bool back = (interval > 0) != (m_lastInterval > 0) && size > 0 && size <= 2;
            score += back ? 3.0 : -2.0;
        }
        score += m_random.range(0.0, 1.6);
        if (score > bestScore) {
            bestScore = score;
            best = p;
        }
    }
    return best;
}

MelodyWriter::Bar MelodyWriter::adaptBar(const Bar& source, int fromBar, int toBar) const
{
    const Chord& from = m_piece.chordAtBar(fromBar);
    const Chord& to = m_piece.chordAtBar(toBar);
    if (from.tones == to.tones) {
        return source;
    }
    // Move the motif by the scale steps between the chord roots (a sequence), then put its
    // strong notes back on tones of the new chord.
    int shift = ((to.degrees[0] - from.degrees[0]) % 7 + 7) % 7;
    // Takes the shorter way round the scale: from degree 0 to 5 the shift is 5, which becomes -2,
    // two steps down and not five up.
    if (shift > 3) {
        shift -= 7;
    }
    Bar result = source;
    int position = 0;
    for (std::size_t i = 0; i < result.slots.size(); ++i) {
        int pitch = shift == 0 ? source.pitches[i] : stepFrom(source.pitches[i], shift, toBar);
        const int length = std::abs(result.slots[i]);
        if (position == 0 || length >= 3) {
            pitch = chordToneNear(pitch, toBar);
        }
        pitch = std::clamp(pitch, m_piece.melody.low, m_piece.melody.high);
        result.pitches[i] = pitch;
        position += length;
    }
    return result;
}

std::vector<TuneNote> MelodyWriter::write()
{
    const int bars = m_piece.bars;
    const double density = m_piece.melody.density;
    // The plan below covers 8 or 16 bars; a count other than 8 takes the longer branch, which
    // fills bars 0 to 15.
    std::vector<Bar> tune(static_cast<std::size_t>(bars));
    auto place = [&](int bar, Bar content) { tune[static_cast<std::size_t>(bar)] = std::move(content); };
    // Adapted bars do not touch m_current, so this picks up their last sounding note; without it
    // the next composed bar would go on from the last bar that was composed.
    auto follow = [&](const Bar& placed) {
        for (std::size_t i = placed.slots.size(); i-- > 0;) {
            if (placed.slots[i] > 0) {
                m_current = placed.pitches[i];
                return;
            }
        }
    };

    auto firstPitch = [](const Bar& content) {
        for (std::size_t i = 0; i < content.slots.size(); ++i) {
            if (content.slots[i] > 0) {
                return content.pitches[i];
            }
        }
        return 0;
    };
    // Called as an argument of composeBar, so m_leadTarget is set before the bar is written. A
    // next bar with no sounding note gives 0, and the ending stays open.
    auto leadOn = [&](const Bar& next) {
        m_leadTarget = firstPitch(next);
        return m_leadTarget != 0 ? Ending::LeadOn : Ending::Open;
    };

    // Phrase A: motif, answer, motif again, and an ending that leads into the motif's return.
    const auto motif = pickRhythm(density);
    const auto answer = pickRhythm(density);
    place(0, composeBar(0, motif, 0.0, Ending::Open, 0.0));
    place(1, composeBar(1, answer, 0.0, Ending::Open, 0.25));
    place(2, composeBar(2, motif, 0.0, Ending::Open, 0.5));
    // The reprise has to be worked out before bar 3, whose ending aims at its first note.
    const Bar reprise = adaptBar(tune[0], 0, 4);
    place(3, composeBar(3, pickCadence(), 0.0, leadOn(reprise), 0.75));

    // Phrase A': the first half again, a new ending.
    place(4, reprise);
    place(5, adaptBar(tune[1], 1, 5));
    follow(tune[5]);
    place(6, composeBar(6, pickRhythm(density), 0.0, Ending::Open, 0.5));
    if (bars == 8) {
        place(7, composeBar(7, pickCadence(), 0.0, leadOn(tune[0]), 0.75));
    } else {
        place(7, composeBar(7, pickCadence(), 0.0, Ending::Close, 0.75));
        // Phrase B: new material, a little higher and busier.
        const auto contrast = pickRhythm(density + 0.2);
        const double lift = 0.15;
        place(8, composeBar(8, contrast, lift, Ending::Open, 0.0));
        place(9, composeBar(9, pickRhythm(density + 0.2), lift, Ending::Open, 0.25));
        place(10, composeBar(10, contrast, lift, Ending::Open, 0.5));
        const Bar returning = adaptBar(tune[0], 0, 12);
        place(11, composeBar(11, pickCadence(), lift, leadOn(returning), 0.75));
        // Phrase A'': the motif returns and the last bar leads back to the start.
        place(12, returning);
        place(13, adaptBar(tune[1], 1, 13));
        place(14, adaptBar(tune[6], 6, 14));
        follow(tune[14]);
        place(15, composeBar(15, pickCadence(), 0.0, leadOn(tune[0]), 0.75));
    }

    std::vector<TuneNote> notes;
    for (int bar = 0; bar < bars; ++bar) {
        const Bar& content = tune[static_cast<std::size_t>(bar)];
        int position = 0;
        for (std::size_t i = 0; i < content.slots.size(); ++i) {
            const int length = std::abs(content.slots[i]);
            if (content.slots[i] > 0) {
                TuneNote note;
                // Slots are half beats: in 4/4, slot 3 of bar 2 falls on beat 2 * 4 + 1.5 = 9.5,
                // all counted from 0.
                note.beat = bar * m_piece.beatsPerBar + position / 2.0;
                note.length = length / 2.0;
                note.pitch = content.pitches[i];
                const bool downbeat = position == 0;
                const bool onBeat = position % 2 == 0;
                // The random part is small enough to keep the three levels apart: 0.89 to 1.01 on
                // the downbeat, 0.76 to 0.88 on other beats, 0.64 to 0.76 between beats.
                note.accent = (downbeat ? 0.95 : onBeat ? 0.82 : 0.7) + m_random.range(-0.06, 0.06);
                notes.push_back(note);
            }
            position += length;
        }
    }
    return notes;
}

} // namespace music
