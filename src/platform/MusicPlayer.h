#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// A music asset the player has decoded, and one playing of it.
struct MusicAsset {
    std::uint32_t id = 0;
    friend bool operator==(const MusicAsset&, const MusicAsset&) = default;
};
struct MusicChannel {
    std::uint32_t id = 0;
    friend bool operator==(const MusicChannel&, const MusicChannel&) = default;
};

// Music: one piece plays at a time. Starting a piece ends whatever played before, and stopping a
// channel that has already ended (or was replaced) does nothing, so an old channel can never stop
// newer music. Starting may yield no playing sound; that is an answer, not an error.
class MusicPlayer {
public:
    virtual ~MusicPlayer() = default;

    // Takes an OGG Vorbis file's bytes; no asset when they cannot be read as music.
    virtual std::optional<MusicAsset> load(const std::string& name, std::vector<std::uint8_t> ogg) = 0;
    // Frees the asset; a channel of it stops.
    virtual void unload(MusicAsset asset) = 0;

    // Plays the asset from its beginning, then repeats it `repeatCount` more times.
    virtual std::optional<MusicChannel> play(MusicAsset asset, int repeatCount) = 0;
    virtual void stop(MusicChannel channel) = 0;
    virtual bool isPlaying(MusicChannel channel) const = 0;
};

} // namespace platform
