#pragma once

#include "music/PieceSpec.h"
#include "music/StereoBuffer.h"

#include <vector>

namespace music {

// A room: parallel damped comb filters into series all-passes per side, the right side's delays
// a little longer than the left's for width.
class Reverb {
public:
    explicit Reverb(const ReverbSpec& spec);

    // The room's sound for a loop as though the loop had always been playing: the loop goes
    // through twice and the second pass is kept, so the tail of its end rings on into its start
    // and the repeat is seamless.
    [[nodiscard]] StereoBuffer processLoop(const std::vector<float>& send) const;

private:
    ReverbSpec m_spec;
};

} // namespace music
