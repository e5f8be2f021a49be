#pragma once

#include "platform/DiagnosticSink.h"
#include "platform/MusicPlayer.h"

#include <map>
#include <memory>

namespace platform {

// Music through SDL2_mixer's one music stream. Without an audio device every load and start
// answers "none" with a diagnostic line; the game runs on silent.
class SdlMusic : public MusicPlayer {
public:
    explicit SdlMusic(DiagnosticSink diagnostics);
    ~SdlMusic() override;
    SdlMusic(const SdlMusic&) = delete;
    SdlMusic& operator=(const SdlMusic&) = delete;

    bool hasAudio() const { return m_open; }

    std::optional<MusicAsset> load(const std::string& name, std::vector<std::uint8_t> ogg) override;
    void unload(MusicAsset asset) override;
    std::optional<MusicChannel> play(MusicAsset asset, int repeatCount) override;
    void stop(MusicChannel channel) override;
    bool isPlaying(MusicChannel channel) const override;

private:
    struct Asset;

    DiagnosticSink m_diagnostics;
    bool m_open = false;
    std::map<std::uint32_t, std::unique_ptr<Asset>> m_assets;
    std::uint32_t m_nextAsset = 1;
    std::uint32_t m_nextChannel = 1;
    std::optional<MusicChannel> m_current;
    std::uint32_t m_currentAsset = 0;
};

} // namespace platform
