/*
 * Names the percussion sounds and declares the lookup from text to sound.
 */
#pragma once

#include <optional>
#include <string_view>

namespace music {

enum class DrumSound { Kick, SoftKick, Snare, Clap, Hat, OpenHat, Shaker, Rim, Brush, Tambourine };

std::optional<DrumSound> drumSoundNamed(std::string_view name);

} // namespace music
