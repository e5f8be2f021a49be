/*
 * Imitates a one-piece music player with a table of loaded names and one optional playing channel.
 * Failed loads and plays are recorded as well as successful ones, and the queries are answered
 * from that state and the records.
 */
#include "platform/headless/RecordedMusic.h"

#include <algorithm>

namespace platform {

std::optional<MusicAsset> RecordedMusic::load(const std::string& name, std::vector<std::uint8_t> ogg)
{
    bool good = !m_loadsFail && !ogg.empty();
    m_records.push_back({Call::Load, name, 0, good, {}});
    if (!good)
        return std::nullopt;
    // Only a successful load uses up a number, so the first good load gets 1 even after failures.
    MusicAsset asset{m_nextAsset++};
    m_assets[asset.id] = name;
    return asset;
}

void RecordedMusic::unload(MusicAsset asset)
{
    // The name must be looked up before the erase below, or the record would be left without it.
    m_records.push_back({Call::Unload, nameOf(asset), 0, true, {}});
    if (m_playing && m_playingAsset == asset)
        m_playing.reset();
    m_assets.erase(asset.id);
}

std::optional<MusicChannel> RecordedMusic::play(MusicAsset asset, int repeatCount)
{
    bool good = !m_playsFail && m_assets.count(asset.id) > 0;
    // The player holds one piece: starting, even when it fails, ends the one before.
    m_playing.reset();
    if (!good) {
        // Keeps the name when the failure was scripted; an asset that is not loaded gives an empty
        // one.
        m_records.push_back({Call::Play, nameOf(asset), repeatCount, false, {}});
        return std::nullopt;
    }
    // Numbers go up with each start, so a channel from an earlier piece does not match the current
    // one.
    MusicChannel channel{m_nextChannel++};
    m_playing = channel;
    m_playingAsset = asset;
    m_records.push_back({Call::Play, nameOf(asset), repeatCount, true, channel});
    return channel;
}

void RecordedMusic::stop(MusicChannel channel)
{
    // Read before the reset. Stopping a channel that is no longer playing is still recorded, with
    // an empty name, and leaves the current piece playing.
    std::string name = isPlaying(channel) ? nameOf(m_playingAsset) : std::string();
    m_records.push_back({Call::Stop, name, 0, true, channel});
    if (isPlaying(channel))
        m_playing.reset();
}

bool RecordedMusic::isPlaying(MusicChannel channel) const
{
    return m_playing && *m_playing == channel;
}

std::string RecordedMusic::playingName() const
{
    return m_playing ? nameOf(m_playingAsset) : std::string();
}

int RecordedMusic::playCount() const
{
    return static_cast<int>(std::count_if(m_records.begin(), m_records.end(),
                                          [](const Record& r) { return r.call == Call::Play && r.succeeded; }));
}

std::string RecordedMusic::nameOf(MusicAsset asset) const
{
    auto found = m_assets.find(asset.id);
    return found == m_assets.end() ? std::string() : found->second;
}

} // namespace platform
