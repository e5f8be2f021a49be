/*
 * Finds a drum sound by name with a linear scan of a constant table. Matching is exact, including
 * case, so "openhat" gives an empty optional. A new sound needs a row here and a larger array
 * size.
 */
#include "music/DrumSound.h"

#include <array>
#include <utility>

namespace music {

std::optional<DrumSound> drumSoundNamed(std::string_view name)
{
    static constexpr std::array<std::pair<std::string_view, DrumSound>, 10> kNames{{
        {"kick", DrumSound::Kick},
        {"softKick", DrumSound::SoftKick},
        {"snare", DrumSound::Snare},
        {"clap", DrumSound::Clap},
        {"hat", DrumSound::Hat},
        {"openHat", DrumSound::OpenHat},
        {"shaker", DrumSound::Shaker},
        {"rim", DrumSound::Rim},
        {"brush", DrumSound::Brush},
        {"tambourine", DrumSound::Tambourine},
    }};
    for (const auto& [known, sound] : kNames) {
        if (known == name) {
            return sound;
        }
    }
    return std::nullopt;
}

} // namespace music
