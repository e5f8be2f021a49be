#pragma once

#include "platform/MusicPlayer.h"

#include <map>
#include <vector>

namespace platform {

// Music that records what it was asked. It "plays" one piece at a time like the real player;
// loads or starts can be made to fail.
class RecordedMusic : public MusicPlayer {
public:
    enum class Call { Load, Unload, Play, Stop };
    struct Record {
        Call call;
        std::string name;        // the asset's name
        int repeatCount = 0;     // Play only
        bool succeeded = true;   // Load and Play: whether an asset or a channel came back
        MusicChannel channel;    // Play (when it succeeded) and Stop
    };

    std::optional<MusicAsset> load(const std::string& name, std::vector<std::uint8_t> ogg) override;
    void unload(MusicAsset asset) override;
    std::optional<MusicChannel> play(MusicAsset asset, int repeatCount) override;
    void stop(MusicChannel channel) override;
    bool isPlaying(MusicChannel channel) const override;

    void setLoadsFail(bool fail) { m_loadsFail = fail; }
    void setPlaysFail(bool fail) { m_playsFail = fail; }

    const std::vector<Record>& records() const { return m_records; }
    void clearRecords() { m_records.clear(); }
    // The name of the asset playing now, or empty.
    std::string playingName() const;
    int playCount() const;
    std::size_t loadedCount() const { return m_assets.size(); }

private:
    std::string nameOf(MusicAsset asset) const;

    std::map<std::uint32_t, std::string> m_assets;
    std::uint32_t m_nextAsset = 1;
    std::uint32_t m_nextChannel = 1;
    std::optional<MusicChannel> m_playing;
    MusicAsset m_playingAsset;
    bool m_loadsFail = false;
    bool m_playsFail = false;
    std::vector<Record> m_records;
};

} // namespace platform
