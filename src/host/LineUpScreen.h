#pragma once

#include "host/MusicState.h"
#include "platform/MusicPlayer.h"
#include "runtime/Clip.h"
#include "runtime/Container.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace platform {
class AppActivity;
}
namespace runtime {
class ScrollController;
}

namespace host {

class Common;

// What a line-up uses of the game that shows it. The game outlives every line-up it makes.
struct LineUpContext {
    Common& common;
    MusicState& globalMusicStatus;
    platform::MusicPlayer& music;
    platform::AppActivity& activity;
    std::shared_ptr<const std::vector<std::uint8_t>> musicBytes; // the host's `Music` asset, OGG Vorbis
};

// The host's menu (art class "LineUpScreen"): the strip `girls` of the twelve girls scrolling
// sideways inside a viewport, the arrows `prev` and `next` of `buttons`, and the music switch
// `soundButton`. A tap on a girl raises GameEvent "girl_selected" on the line-up 1000 ms later
// with her key. Made anew for every visit; it opens where the player last chose a girl.
class LineUpScreen : public runtime::Container {
public:
    static constexpr int musicRepeatCount = 499;
    static constexpr double arrowStep = 200; // strip units

    LineUpScreen();
    ~LineUpScreen() override;

    // Must come before the line-up is first shown.
    void setUp(const LineUpContext& context);

    // The twelve entries in line-up order (null where the art lacks one).
    const std::array<runtime::ClipPtr, 12>& girlsArray() const { return m_girls; }
    runtime::ScrollController* scroll() const { return m_scroll.get(); }
    const std::shared_ptr<runtime::Container>& viewport() const { return m_shape; }
    const runtime::Rect& containerViewport() const { return m_containerViewport; }
    const std::optional<platform::MusicChannel>& musicChannel() const { return m_musicChannel; }

    void handleResize();
    void girlClicked(const runtime::ClipPtr& entry);
    void prevButtonClicked();
    void nextButtonClicked();
    void soundButtonClicked();
    void appActivated();
    void appDeactivated();
    void playMusic();
    void stopMusic();

    void onCreated() override;
    void onAddedToStage() override;
    void onRemovedFromStage() override;

private:
    void firstDisplay();
    void showMusicIcons(bool playing);
    MusicState musicState() const;

    std::optional<LineUpContext> m_context;
    std::shared_ptr<runtime::Container> m_strip; // `girls`
    std::array<runtime::ClipPtr, 12> m_girls;
    std::unique_ptr<runtime::ScrollController> m_scroll;
    std::shared_ptr<runtime::Container> m_shape;
    runtime::Rect m_containerViewport;
    std::optional<platform::MusicAsset> m_music;
    std::optional<platform::MusicChannel> m_musicChannel;
    bool m_displayed = false;
};

} // namespace host
