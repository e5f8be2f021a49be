#pragma once

#include "platform/MusicPlayer.h"
#include "runtime/Container.h"

#include <memory>
#include <optional>

namespace frame {

class ModuleContext;

// The module's music switch: "on", "off", or unset until the host first sets it.
enum class MusicStatus { Unset, On, Off };

// The music button (art class "playPauseButton"), child `soundButton` of the game: it plays the
// module's music, shows `playit` while the music is stopped and `pauseit` while it plays,
// follows the application going to the background and back while it is on the screen, and stops
// the music whenever the module leaves the screen.
class PlayPauseButton : public runtime::Container {
public:
    static constexpr int repeatCount = 499;

    PlayPauseButton() = default;
    ~PlayPauseButton() override;

    // Makes the module's music and lets both icons answer taps.
    void setUp(std::shared_ptr<ModuleContext> context);

    void playMusic();
    void stopMusic();
    MusicStatus musicStatus() const { return m_status; }
    void setMusicStatus(MusicStatus status) { m_status = status; }
    bool hasChannel() const { return m_channel.has_value(); }

    void musicButtonClicked();
    void appActivated();
    void appDeactivated();

    void onAddedToStage() override;
    void onRemovedFromStage() override;

private:
    void showIcons(bool playing);
    void stopFollowingActivity();

    std::shared_ptr<ModuleContext> m_context;
    std::optional<platform::MusicAsset> m_music;
    std::optional<platform::MusicChannel> m_channel;
    MusicStatus m_status = MusicStatus::Unset;
};

} // namespace frame
