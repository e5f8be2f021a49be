#pragma once

#include "music/DrumSound.h"
#include "music/PieceSpec.h"

#include <optional>
#include <string>
#include <vector>

namespace music {

struct NoteEvent {
    double start = 0.0;    // seconds from the loop start; may lie past the end (it wraps)
    double duration = 0.0; // seconds the note is held
    double pitch = 60.0;   // MIDI, fractional for detuning
    double velocity = 0.8; // 0..1
    double pan = 0.0;      // -1 left .. 1 right
    std::optional<DrumSound> drum;
};

struct PartScore {
    std::string instrument;
    double level = 0.5;
    double reverbSend = 0.2;
    std::vector<NoteEvent> notes;
};

struct Score {
    double loopSeconds = 0.0;
    ReverbSpec reverb;
    std::uint64_t seed = 1;
    std::vector<PartScore> parts;
};

} // namespace music
