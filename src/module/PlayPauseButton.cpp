/*
 * Drives the module's music from three sides: taps on the icons, the application leaving and
 * returning, and the button entering or leaving the stage. setUp has to come first, because the
 * context it stores leads to the player and the activity signals. The wanted state (m_status) is
 * kept apart from the playing sound (m_channel). Background and stage changes touch only the
 * sound, so the status still tells whether to resume.
 */
#include "module/PlayPauseButton.h"

#include "module/GirlGame.h"
#include "module/ModuleContext.h"
#include "module/ModuleEvents.h"
#include "platform/AppActivity.h"
#include "runtime/Diagnostics.h"

namespace frame {

PlayPauseButton::~PlayPauseButton()
{
    // The activity handlers hold a bare this pointer, so they must be gone before the object is.
    stopFollowingActivity();
    if (m_context && m_music)
        m_context->services().music.unload(*m_music); // its channel stops with it
}

void PlayPauseButton::setUp(std::shared_ptr<ModuleContext> context)
{
    // Only the first call with a context counts, so the tap listeners are added once.
    if (m_context || !context)
        return;
    m_context = std::move(context);
    const std::vector<std::uint8_t>& bytes = m_context->musicBytes();
    if (!bytes.empty())
        m_music = m_context->services().music.load(m_context->behaviour().musicName, bytes);
    if (!m_music)
        runtime::diagnostic(path() + ": module \"" + m_context->key() + "\" has no music that plays");
    for (const char* icon : {"playit", "pauseit"}) {
        if (runtime::DisplayObjectPtr button = requireChild(icon))
            button->addListener(runtime::events::Tap, *this, "musicButtonClicked", [this](runtime::Event&) { musicButtonClicked(); });
    }
    // A button already on the stage had its arrival ignored for lack of a context; it is made up
    // for here.
    if (stage())
        onAddedToStage();
}

void PlayPauseButton::playMusic()
{
    if (!m_context)
        return;
    platform::MusicPlayer& player = m_context->services().music;
    // Without this stop, the assignment below would drop the handle of a sound that may still be
    // playing.
    if (m_channel)
        player.stop(*m_channel);
    m_channel = m_music ? player.play(*m_music, repeatCount) : std::nullopt;
    // The icons show what was asked for, even when the platform gave no playing sound.
    showIcons(true);
}

void PlayPauseButton::stopMusic()
{
    if (m_context && m_channel)
        m_context->services().music.stop(*m_channel);
    m_channel.reset();
    showIcons(false);
}

void PlayPauseButton::showIcons(bool playing)
{
    if (runtime::DisplayObjectPtr playit = requireChild("playit"))
        playit->setVisible(!playing);
    if (runtime::DisplayObjectPtr pauseit = requireChild("pauseit"))
        pauseit->setVisible(playing);
}

void PlayPauseButton::musicButtonClicked()
{
    auto* game = dynamic_cast<GirlGame*>(parent());
    // The event goes out before the switch changes.
    if (m_status == MusicStatus::On) {
        stopMusic();
        if (game)
            game->raiseOnRoot(moduleEvents::MusicOff);
        m_status = MusicStatus::Off;
    } else {
        // Unset lands here too, so a tap before the host sets the switch starts the music.
        playMusic();
        if (game)
            game->raiseOnRoot(moduleEvents::MusicOn);
        m_status = MusicStatus::On;
    }
}

void PlayPauseButton::appActivated()
{
    if (m_status == MusicStatus::On)
        playMusic();
}

void PlayPauseButton::appDeactivated()
{
    if (m_status == MusicStatus::On)
        stopMusic();
}

void PlayPauseButton::onAddedToStage()
{
    if (!m_context)
        return;
    platform::AppActivity& activity = m_context->services().activity;
    activity.activated().add(this, [this] { appActivated(); });
    activity.deactivated().add(this, [this] { appDeactivated(); });
}

void PlayPauseButton::onRemovedFromStage()
{
    stopFollowingActivity();
    // Without a context nothing was ever started, and the icons are left alone.
    if (m_context)
        stopMusic();
}

void PlayPauseButton::stopFollowingActivity()
{
    if (!m_context)
        return;
    platform::AppActivity& activity = m_context->services().activity;
    activity.activated().remove(this);
    activity.deactivated().remove(this);
}

} // namespace frame
