#pragma once

#include "music/Random.h"
#include "music/Score.h"

#include <span>

namespace music {

// A sound source that plays one note at a time into a mono buffer; notes never share state, so
// a chord is simply its notes added together.
class Instrument {
public:
    virtual ~Instrument() = default;

    // Seconds a note goes on sounding after it is let go.
    [[nodiscard]] virtual double releaseSeconds() const = 0;
    // Adds the note into out, whose first sample is the note's onset and whose length covers
    // the note and its release. The random source is the note's own, for noise.
    virtual void render(const NoteEvent& note, std::span<float> out, Random& random) const = 0;
};

} // namespace music
