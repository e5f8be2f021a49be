/*
 * Plays Ogg music through SDL_mixer's single stream and hands out numbered assets and channels in
 * place of mixer pointers. load() keeps the bytes beside the decoder, play() makes a new channel
 * that replaces the current one, and stop() and isPlaying() compare against that channel, so old
 * ids do no harm to newer music. If the audio device does not open, m_open stays false and load()
 * and play() return nothing.
 */
#include "platform/sdl/SdlMusic.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <climits>

namespace platform {

struct SdlMusic::Asset {
    std::string name;
    std::vector<std::uint8_t> bytes; // the mixer reads from these while the music lives
    Mix_Music* music = nullptr;
};

SdlMusic::SdlMusic(DiagnosticSink diagnostics) : m_diagnostics(std::move(diagnostics))
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        m_diagnostics(std::string("no audio, music stays silent: ") + SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    // Stereo at 44100 Hz with a buffer of 2048 sample frames, about 46 ms of sound. On failure the
    // two earlier starts are undone here, because the destructor does nothing while m_open is
    // false.
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        m_diagnostics(std::string("no audio device, music stays silent: ") + Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    m_open = true;
}

SdlMusic::~SdlMusic()
{
    if (!m_open)
        return;
    Mix_HaltMusic();
    // The music goes before m_assets.clear() frees the bytes it reads from, and before the mixer
    // closes.
    for (auto& [id, asset] : m_assets)
        Mix_FreeMusic(asset->music);
    m_assets.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<MusicAsset> SdlMusic::load(const std::string& name, std::vector<std::uint8_t> ogg)
{
    if (!m_open)
        return std::nullopt;
    // SDL takes the length as an int, so larger data is refused before the cast below.
    if (ogg.empty() || ogg.size() > static_cast<std::size_t>(INT_MAX)) {
        m_diagnostics("music '" + name + "' cannot be loaded: no data");
        return std::nullopt;
    }
    auto asset = std::make_unique<Asset>();
    asset->name = name;
    asset->bytes = std::move(ogg);
    // SDL reads this memory in place without copying it. The bytes sit in the heap-held Asset, so
    // their address stays the same when the pointer moves into the map.
    SDL_RWops* source = SDL_RWFromConstMem(asset->bytes.data(), static_cast<int>(asset->bytes.size()));
    // The final 1 makes the mixer close the source itself, on failure too, so it is not freed
    // here.
    asset->music = source ? Mix_LoadMUSType_RW(source, MUS_OGG, 1) : nullptr;
    if (!asset->music) {
        m_diagnostics("music '" + name + "' cannot be loaded: " + Mix_GetError());
        return std::nullopt;
    }
    MusicAsset id{m_nextAsset++};
    m_assets[id.id] = std::move(asset);
    return id;
}

void SdlMusic::unload(MusicAsset asset)
{
    auto found = m_assets.find(asset.id);
    if (found == m_assets.end())
        return;
    // Halted and forgotten before the music is freed, so isPlaying() turns false for its channel.
    if (m_current && m_currentAsset == asset.id) {
        Mix_HaltMusic();
        m_current.reset();
    }
    Mix_FreeMusic(found->second->music);
    m_assets.erase(found);
}

std::optional<MusicChannel> SdlMusic::play(MusicAsset asset, int repeatCount)
{
    auto found = m_assets.find(asset.id);
    if (!m_open || found == m_assets.end())
        return std::nullopt;
    // The mixer halts what plays when new music starts; our channel of it ends with it.
    m_current.reset();
    // The mixer counts plays in all (and reads 0 as one play): the first play and the repeats.
    int loops = repeatCount < 0 ? 1 : (repeatCount >= INT_MAX - 1 ? INT_MAX : repeatCount + 1);
    // With repeatCount 0 loops is 1, with 2 it is 3; a negative count gives 1, so the mixer's
    // endless -1 is not passed on. Counts near INT_MAX are capped because adding 1 could overflow.
    if (Mix_PlayMusic(found->second->music, loops) != 0) {
        m_diagnostics("music '" + found->second->name + "' cannot start: " + Mix_GetError());
        return std::nullopt;
    }
    MusicChannel channel{m_nextChannel++};
    m_current = channel;
    m_currentAsset = asset.id;
    return channel;
}

void SdlMusic::stop(MusicChannel channel)
{
    if (!m_current || !(*m_current == channel))
        return; // an ended or replaced channel must not stop newer music
    Mix_HaltMusic();
    m_current.reset();
}

bool SdlMusic::isPlaying(MusicChannel channel) const
{
    // m_current stays set when music ends by itself, so the mixer has to be asked as well.
    return m_current && *m_current == channel && Mix_PlayingMusic() != 0;
}

} // namespace platform
