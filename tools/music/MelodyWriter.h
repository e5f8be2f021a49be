#pragma once

#include "music/PieceSpec.h"
#include "music/Random.h"
#include "music/TuneNote.h"

#include <vector>

namespace music {

// Writes the tune of a piece. Phrases of four bars, built the way simple songs are: a motif
// stated, repeated with a new ending, a contrasting phrase higher up, and the motif again with
// an ending that leads back to the first note, so the loop comes round naturally. Strong beats
// land on chord tones, the notes between move by step.
class MelodyWriter {
public:
    explicit MelodyWriter(const PieceSpec& piece);

    std::vector<TuneNote> write();

private:
    struct Bar {
        std::vector<int> slots;   // lengths in eighths; negative for a rest
        std::vector<int> pitches; // one per slot (ignored for rests)
    };

    // Open: anywhere. Close: on the root. LeadOn: a chord tone near m_leadTarget, the next
    // phrase's first note (at the loop's end, the tune's first note).
    enum class Ending { Open, Close, LeadOn };

    std::vector<int> pickRhythm(double density);
    std::vector<int> pickCadence();
    Bar composeBar(int bar, const std::vector<int>& slots, double lift, Ending ending, double phrasePosition);
    int choosePitch(int bar, int target, bool strong, int length);
    Bar adaptBar(const Bar& source, int fromBar, int toBar) const;
    [[nodiscard]] int stepFrom(int pitch, int steps, int bar) const;
    [[nodiscard]] int chordToneNear(int target, int bar) const;
    [[nodiscard]] int contourTarget(double phrasePosition, double lift) const;

    const PieceSpec& m_piece;
    Random m_random;
    int m_slotsPerBar;
    int m_current = 0;   // the last pitch written
    int m_leadTarget = 0;
    int m_lastInterval = 0;
};

} // namespace music
