#pragma once

#include "music/Chord.h"
#include "music/DrumSound.h"
#include "music/Key.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace music {

enum class PartRole { Melody, Chords, Bass, Drums };

// How a chord part sounds its chord at each step of its pattern.
enum class ChordStyle {
    Sustain,  // the whole chord, held until the chord changes
    Block,    // the whole chord at each step
    Arpeggio, // one note per step, upwards through the voicing and an octave above
    UpDown,   // one note per step, up and back down
    Strum,    // the whole chord, string by string: 'D' strums down, 'U' up
    Roll,     // at each step a quick upward roll over two octaves, as on a harp
};

struct DrumLine {
    DrumSound sound;
    std::string steps; // one character per sixteenth of the bar
};

struct PartSpec {
    PartRole role = PartRole::Melody;
    std::string instrument;   // a name the instrument library knows (drum parts play drum sounds)
    ChordStyle style = ChordStyle::Block;
    // One character per sixteenth of a bar. Chords: 'X' accent, 'x' normal, 'o' soft, '-' ghost,
    // '.' rest ('D'/'d', 'U'/'u' when strummed). Bass: 'R' root, '5' fifth, '3' third, 'O' root an
    // octave up, 'A' a step leading into the next chord's root, lower case softer, '.' rest.
    std::string steps;
    std::vector<DrumLine> kit;
    std::vector<DrumLine> fill; // replaces the kit in the last bar of every eight, if given
    int centre = 60;            // the register chords and bass keep to (MIDI)
    int voices = 3;
    int octaveShift = 0;        // melody parts: octaves above the tune as written
    double level = 0.5;
    double pan = 0.0;           // -1 left .. 1 right
    double spread = 0.0;        // chords: how far apart the voices sit in the stereo field
    double reverb = 0.2;        // share sent to the reverb
    double articulation = 0.9;  // fraction of the time to the next step a note sounds
    int firstBar = 1;           // the bars it plays in, counted from 1
    int lastBar = 0;            // 0: to the end
};

struct MelodySpec {
    int low = 67;
    int high = 84;
    double density = 0.5; // 0: long notes .. 1: busy
};

struct ReverbSpec {
    double room = 0.7;
    double damping = 0.4;
    double wet = 0.25;
};

struct PieceSpec {
    std::string title;
    Key key;
    double tempo = 100.0; // beats per minute
    int beatsPerBar = 4;
    int bars = 16;
    std::vector<Chord> progression; // four chords
    int barsPerChord = 1;
    std::uint64_t seed = 1;
    double swing = 0.0;    // 0 straight .. 1 triplet feel on the off-beat eighths
    double humanize = 0.5; // 0 mechanical .. 1 loose timing and dynamics
    MelodySpec melody;
    ReverbSpec reverb;
    std::vector<PartSpec> parts;

    [[nodiscard]] double secondsPerBeat() const { return 60.0 / tempo; }
    [[nodiscard]] double loopSeconds() const { return bars * beatsPerBar * secondsPerBeat(); }
    [[nodiscard]] int stepsPerBar() const { return beatsPerBar * 4; }
    [[nodiscard]] const Chord& chordAtBar(int bar) const
    {
        return progression[static_cast<std::size_t>((bar / barsPerChord) % static_cast<int>(progression.size()))];
    }
};

} // namespace music
