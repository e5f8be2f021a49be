#pragma once

#include "music/PieceSpec.h"
#include "music/Random.h"
#include "music/Score.h"
#include "music/TuneNote.h"

#include <vector>

namespace music {

// Turns a piece's parameters into timed notes for each part: the tune for melody parts, voiced
// chords in the part's pattern, a bass line and the drum patterns, with swing and a human touch.
class Composer {
public:
    explicit Composer(const PieceSpec& piece);

    Score compose();

private:
    [[nodiscard]] double seconds(double beat) const;
    [[nodiscard]] bool plays(const PartSpec& part, int bar) const;
    // Start of step `step` in bar `bar`, and how long until the next sounding step (or bar end).
    [[nodiscard]] double stepBeat(int bar, int step) const;
    [[nodiscard]] int stepsToNextOnset(const std::string& steps, int step) const;
    double loosen(double timeSeconds, double amountMs);
    double vary(double velocity);

    void writeMelody(const PartSpec& part, PartScore& out);
    void writeChords(const PartSpec& part, PartScore& out);
    void writeBass(const PartSpec& part, PartScore& out);
    void writeDrums(const PartSpec& part, PartScore& out);

    const PieceSpec& m_piece;
    Random m_random;
    std::vector<TuneNote> m_tune;
};

} // namespace music
