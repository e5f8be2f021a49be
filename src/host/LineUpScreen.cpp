/*
 * Shows the scrolling strip of girls and turns a tap on one into a delayed GIRL_SELECTED event.
 * setUp supplies the context before the screen reaches the stage, and onCreated wires the art's
 * buttons and entries. onAddedToStage lays the screen out, follows the app's activity, starts the
 * music and, the first time only, builds the scrolling; onRemovedFromStage ends the listening and
 * the music. The music setting in the context decides what the sound button and the app's
 * activation do.
 */
#include "host/LineUpScreen.h"

#include "host/Common.h"
#include "host/GameEvent.h"
#include "module/ModuleKeys.h"
#include "platform/AppActivity.h"
#include "runtime/Diagnostics.h"
#include "runtime/ScrollController.h"
#include "runtime/Shape.h"
#include "runtime/Stage.h"

#include <algorithm>

namespace host {

namespace {
constexpr double designWidth = 800;
constexpr double designHeight = 600;
// Both delays count from the tap: the event leaves after 1.0 second and the entry's look changes
// back after 2.0, by which time the line-up may be gone.
constexpr double entryChosenSeconds = 2.0;
constexpr double selectionDelaySeconds = 1.0;
} // namespace

LineUpScreen::LineUpScreen() = default;

LineUpScreen::~LineUpScreen()
{
    // The activity handlers capture this, so they are removed here too, in case the screen is
    // destroyed without leaving the stage first.
    if (m_context) {
        m_context->activity.activated().remove(this);
        m_context->activity.deactivated().remove(this);
        if (m_music)
            m_context->music.unload(*m_music); // its channel, if still playing, stops with it
    }
}

void LineUpScreen::setUp(const LineUpContext& context)
{
    // The first context stays; a later call changes nothing.
    if (!m_context)
        m_context.emplace(context);
}

void LineUpScreen::onCreated()
{
    if (runtime::DisplayObjectPtr sound = requireChild("soundButton"))
        sound->addListener(runtime::events::Tap, *this, "soundButtonClicked", [this](runtime::Event&) { soundButtonClicked(); });

    m_strip = std::dynamic_pointer_cast<runtime::Container>(requireChild("girls"));
    if (const std::shared_ptr<runtime::Container>& girls = m_strip) {
        // Entries are found by module key, and girlClicked later reads that same name back as the
        // key to send. A missing entry leaves its slot in m_girls empty and the others still work.
        for (std::size_t i = 0; i < frame::moduleKeys.size(); ++i) {
            const std::string key(frame::moduleKeys[i]);
            auto entry = std::dynamic_pointer_cast<runtime::Clip>(girls->requireChild(key));
            if (!entry)
                continue;
            m_girls[i] = entry;
            // The strip scrolls as moving pictures.
            entry->setCacheAsBitmap(true);
            // The entry stores this handler, so a strong pointer to itself inside it would keep
            // the entry alive for good.
            std::weak_ptr<runtime::Clip> weakEntry = entry;
            entry->addListener(runtime::events::Tap, *this, "girlClicked", [this, weakEntry](runtime::Event&) {
                if (auto e = weakEntry.lock())
                    girlClicked(e);
            });
        }
    }

    if (auto buttons = std::dynamic_pointer_cast<runtime::Container>(requireChild("buttons"))) {
        if (runtime::DisplayObjectPtr prev = buttons->requireChild("prev"))
            prev->addListener(runtime::events::Tap, *this, "prevButtonClicked", [this](runtime::Event&) { prevButtonClicked(); });
        if (runtime::DisplayObjectPtr next = buttons->requireChild("next"))
            next->addListener(runtime::events::Tap, *this, "nextButtonClicked", [this](runtime::Event&) { nextButtonClicked(); });
    }
}

void LineUpScreen::onAddedToStage()
{
    addListener(runtime::events::Resize, runtime::HandlerKey{this, "handleResize"}, [this](runtime::Event&) { handleResize(); });
    // No resize need follow the arrival, so the first layout is called by hand. It also scales the
    // strip before firstDisplay builds the scroll controller on it.
    handleResize();
    if (m_context) {
        m_context->activity.activated().add(this, [this] { appActivated(); });
        m_context->activity.deactivated().add(this, [this] { appDeactivated(); });
        if (musicState() == MusicState::On) {
            playMusic();
            showMusicIcons(true);
        } else {
            showMusicIcons(false);
        }
    }
    // Only once: a second run would add another outline and move the strip into it.
    if (!m_displayed) {
        m_displayed = true;
        firstDisplay();
    }
}

void LineUpScreen::onRemovedFromStage()
{
    removeListener(runtime::events::Resize, runtime::HandlerKey{this, "handleResize"});
    if (m_context) {
        m_context->activity.activated().remove(this);
        m_context->activity.deactivated().remove(this);
    }
    // Only the playing channel ends; the loaded music stays ready for a return to the stage until
    // the destructor unloads it.
    stopMusic();
}

void LineUpScreen::firstDisplay()
{
    runtime::Stage* stage = this->stage();
    const std::shared_ptr<runtime::Container>& girls = m_strip;
    if (!stage || !girls)
        return;
    const double w = stage->screenWidth();
    const double h = stage->screenHeight();

    girls->setPosition(0, 0);
    // A faint outline just around the screen; the strip scrolls inside it.
    m_shape = runtime::Container::create();
    m_shape->setName("shape");
    // On an 800 by 600 screen the rectangle is 801 by 599, and the line of width 1 adds half a
    // unit on each side, which gives 802 by 600.
    runtime::Stroke line{1, runtime::Rgba{0, 0, 0, 0.1}};
    m_shape->addChild(runtime::Shape::create(runtime::VectorGeometry::rectangle(runtime::Rect{0, 0, w + 1, h - 1, false}, {}, line)));
    addChild(m_shape);
    // Measured with its line, before the strip moves in: W + 2 by H.
    m_containerViewport = runtime::Rect{0, 0, m_shape->width(), m_shape->height(), false};
    // The strip is no longer a direct child of the screen after this, so handleResize reaches it
    // through m_strip.
    m_shape->addChild(girls);
    // The outline with the strip was added on top, so the arrows and the sound button are added
    // again to lie above it.
    if (runtime::DisplayObjectPtr buttons = child("buttons"))
        addChild(buttons);
    if (runtime::DisplayObjectPtr sound = child("soundButton"))
        addChild(sound);

    m_scroll = std::make_unique<runtime::ScrollController>(*stage, girls, m_containerViewport);
    m_scroll->scrollTo(m_context ? m_context->common.lineUpScreenPositionX() : 0, false);
}

void LineUpScreen::handleResize()
{
    runtime::Stage* stage = this->stage();
    if (!stage)
        return;
    const double w = stage->screenWidth();
    const double h = stage->screenHeight();
    // The smaller ratio makes the whole design area fit. At 1024 by 600 the ratios are 1.28 and
    // 1.0, so s is 1.0 and the background starts at x = 112, y = 0.
    const double s = std::max(0.0, std::min(w / designWidth, h / designHeight));

    if (const std::shared_ptr<runtime::Container>& girls = m_strip) {
        // The strip goes back to its start on every layout; the scroll controller follows the
        // content it is given, so the stored position at the next choice is that start too.
        girls->setScale(s);
        girls->setPosition(0, 0);
    }
    if (runtime::DisplayObjectPtr bg = child("bg")) {
        bg->setScale(s);
        bg->setPosition((w - designWidth * s) / 2, (h - designHeight * s) / 2);
    }
    if (runtime::DisplayObjectPtr buttons = child("buttons")) {
        // Scaled by width alone, so the arrows keep their place across the screen. The height is
        // read after scaling, as the centring needs the new size.
        buttons->setScale(w / designWidth);
        buttons->setPosition(0, (h - buttons->height()) / 2);
    }
    if (runtime::DisplayObjectPtr sound = child("soundButton")) {
        sound->setScale(s);
        sound->setPosition(sound->width() / 2, h - sound->height() / 2);
    }
}

void LineUpScreen::girlClicked(const runtime::ClipPtr& entry)
{
    runtime::Stage* stage = this->stage();
    if (!entry || !stage)
        return;
    const std::string key = entry->name();
    entry->gotoLook(2);
    runtime::Scheduler& scheduler = stage->scheduler();
    // Both delays act even after the line-up has left the display, so they hold what they need.
    scheduler.delayedCall(entryChosenSeconds, [entry] { entry->gotoLook(1); });
    // The strong pointer keeps the screen alive until its event is sent. Two taps at 0 and 0.4
    // seconds send events at 1.0 and 1.4; Game accepts the first valid one and ignores the rest.
    auto self = std::static_pointer_cast<LineUpScreen>(shared_from_this());
    scheduler.delayedCall(selectionDelaySeconds, [self, key] {
        runtime::Event event = GameEvent::make(GameEvent::GIRL_SELECTED, key);
        self->dispatchEvent(event);
    });
    if (m_context && m_scroll)
        m_context->common.setLineUpScreenPositionX(m_scroll->position());
}

void LineUpScreen::prevButtonClicked()
{
    // The controller exists only after firstDisplay, so an earlier tap does nothing.
    if (!m_scroll)
        return;
    const double x = m_scroll->position();
    if (x >= 0)
        m_scroll->scrollTo(x - arrowStep, true);
}

void LineUpScreen::nextButtonClicked()
{
    if (m_scroll)
        m_scroll->scrollTo(m_scroll->position() + arrowStep, true);
}

// The one place in this screen that changes the music setting; the app handlers below only obey
// it.
void LineUpScreen::soundButtonClicked()
{
    if (!m_context)
        return;
    if (musicState() == MusicState::On) {
        stopMusic();
        showMusicIcons(false);
        m_context->globalMusicStatus = MusicState::Off;
    } else {
        playMusic();
        showMusicIcons(true);
        m_context->globalMusicStatus = MusicState::On;
    }
}

void LineUpScreen::appActivated()
{
    if (musicState() != MusicState::On)
        return;
    playMusic();
    showMusicIcons(true);
}

// The setting stays On while the music is silent, which is how appActivated knows to start it
// again.
void LineUpScreen::appDeactivated()
{
    if (musicState() != MusicState::On)
        return;
    stopMusic();
    showMusicIcons(false);
}

void LineUpScreen::playMusic()
{
    if (!m_context)
        return;
    platform::MusicPlayer& player = m_context->music;
    // Loaded on first need and then reused. After a failed load m_music stays empty, so the next
    // call tries again.
    if (!m_music && m_context->musicBytes && !m_context->musicBytes->empty()) {
        m_music = player.load("Music", *m_context->musicBytes);
        if (!m_music)
            runtime::diagnostic("line-up: its music cannot be played");
    }
    // The old channel ends first, or a repeated call would play the music twice at once.
    if (m_musicChannel)
        player.stop(*m_musicChannel);
    // Starting may give no playing sound; the switch shows what was asked for all the same.
    m_musicChannel = m_music ? player.play(*m_music, musicRepeatCount) : std::nullopt;
}

void LineUpScreen::stopMusic()
{
    if (m_context && m_musicChannel)
        m_context->music.stop(*m_musicChannel);
    m_musicChannel.reset();
}

void LineUpScreen::showMusicIcons(bool playing)
{
    auto sound = std::dynamic_pointer_cast<runtime::Container>(child("soundButton"));
    if (!sound)
        return;
    if (runtime::DisplayObjectPtr play = sound->child("play_btn"))
        play->setVisible(playing);
    if (runtime::DisplayObjectPtr pause = sound->child("pause_btn"))
        pause->setVisible(!playing);
}

// Without a context the answer is Off, so activation and deactivation leave the music alone.
MusicState LineUpScreen::musicState() const { return m_context ? m_context->globalMusicStatus : MusicState::Off; }

} // namespace host
