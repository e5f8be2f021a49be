/*
 * Drives the whole play path: title screen, line-up, chosen module and back to a new line-up. Two
 * members steer it: m_girlLoader says which holder is current, and m_choice says whether it is
 * still awaited or already displayed. Load answers and module requests carry the holder they come
 * from and are acted on only when it matches both, so a late one cannot change the display. The
 * music setting lives here too, handed to each line-up and pushed to each module. Saving and
 * sharing both take their picture from getImage.
 */
#include "host/Game.h"

#include "host/AlertTexts.h"
#include "host/FacebookPanel.h"
#include "host/FacebookSharing.h"
#include "host/GAnalytics.h"
#include "host/GameEvent.h"
#include "host/ImageHandler.h"
#include "host/LineUpScreen.h"
#include "host/ModuleHolder.h"
#include "host/ScreenCapture.h"
#include "host/TitleScreen.h"
#include "module/GirlGame.h"
#include "platform/BuildSettings.h"
#include "module/GirlGameRoot.h"
#include "module/ModuleEvents.h"
#include "module/ModuleKeys.h"
#include "module/PlayPauseButton.h"
#include "runtime/ArtLoader.h"
#include "runtime/Clip.h"
#include "runtime/Diagnostics.h"
#include "runtime/Stage.h"

#include <algorithm>

namespace host {

// m_common reads the member m_services, not the parameter, which has been moved from by then. This
// works because m_services is declared before m_common; swapping the two declarations would break
// it.
Game::Game(HostServices services) : m_services(std::move(services)), m_common(m_services.platform.device) {}

// Defined here because the header only forward-declares the types held by unique_ptr. Members go
// in reverse order, so m_sharing is destroyed before the GAnalytics it refers to.
Game::~Game() = default;

std::shared_ptr<Game> Game::create(HostServices services)
{
    std::shared_ptr<Game> game(new Game(std::move(services)));
    game->setName("game");
    game->setUp();
    return game;
}

void Game::setUp()
{
    // The title screen exists before the set-up: it is the host art's "Game" with its children.
    if (auto art = std::dynamic_pointer_cast<runtime::Container>(runtime::instantiate(m_services.art, "Game", m_services.classes))) {
        // The loop relies on addChild taking the child out of its old parent: index 0 is then the
        // next child each time, and the count falls to zero.
        while (art->numChildren() > 0)
            addChild(art->childAt(0));
    } else {
        runtime::diagnostic("host: the host art has no \"Game\"");
    }
    m_titleScreen = std::dynamic_pointer_cast<TitleScreen>(requireChild("titleScreen"));
    if (!m_titleScreen)
        runtime::diagnostic("host: \"titleScreen\" of the host art is not bound to the class TitleScreen");

    if (m_titleScreen) {
        if (runtime::DisplayObjectPtr start = m_titleScreen->requireChild("startButton"))
            start->addListener(runtime::events::Tap, *this, "startButtonClicked", [this](runtime::Event&) { startButtonClicked(); });
    }

    // Must be made before the sharing context, which binds a reference to it. The sharing part is
    // built even when the title screen is missing.
    m_gAnalytics = std::make_unique<GAnalytics>(m_services.platform.analytics, m_common, m_services.settings);
    SharingContext sharing{
        *this,
        [art = m_services.art, classes = m_services.classes] {
            return std::dynamic_pointer_cast<FacebookPanel>(runtime::instantiate(art, "FacebookPanel", classes));
        },
        m_services.platform.sharing,
        m_services.platform.alerts,
        m_services.settings.facebookAppId,
        *m_gAnalytics,
        [this] { return getImage(); },
    };
    m_sharing = std::make_unique<FacebookSharing>(std::move(sharing));
}

std::shared_ptr<FacebookPanel> Game::facebookPanel() const { return m_sharing ? m_sharing->facebookPanel() : nullptr; }

void Game::startButtonClicked()
{
    if (!m_titleScreen)
        return;
    runtime::DisplayObjectPtr start = m_titleScreen->child("startButton");
    if (!start)
        return;
    // Only the first tap counts.
    start->removeListener(runtime::events::Tap, *this, "startButtonClicked");
    if (start->isClip())
        std::static_pointer_cast<runtime::Clip>(start)->gotoLook(2);
    // The callback captures a bare this, so the weak pointer is handed over with it: the scheduler
    // can tell by it whether the game still exists one second later.
    std::weak_ptr<const void> life = weak_from_this();
    m_services.stage.scheduler().delayedCall(startDelaySeconds, [this] {
        if (m_titleScreen) {
            m_titleScreen->setVisible(false);
            removeChild(m_titleScreen.get());
        }
        showNewLineUp();
    }, life);
}

void Game::showNewLineUp()
{
    auto lineUp = std::dynamic_pointer_cast<LineUpScreen>(runtime::instantiate(m_services.art, "LineUpScreen", m_services.classes));
    if (!lineUp) {
        runtime::diagnostic("host: the host art has no \"LineUpScreen\" bound to the class LineUpScreen");
        return;
    }
    // The context has to be in place before addChild. On reaching the stage the screen uses it to
    // start the music and to hear about app activity; without it, both are skipped.
    lineUp->setUp(LineUpContext{m_common, m_globalMusicStatus, m_services.platform.music, m_services.platform.activity,
                                m_services.lineUpMusic});
    // A plain pointer, used only to compare with m_screen. A shared_ptr in a listener stored on
    // the line-up itself would keep the line-up alive for good.
    const LineUpScreen* source = lineUp.get();
    lineUp->addListener(GameEvent::GIRL_SELECTED, *this, "girlSelected",
                        [this, source](runtime::Event& event) { girlSelected(event, source); });
    lineUp->setName("lineUp");
    m_screen = lineUp;
    // Opens the new line-up for one choice; while this is Pending or Shown, girlSelected ignores
    // every event.
    m_choice = Choice::None;
    addChild(lineUp);
}

void Game::girlSelected(runtime::Event& event, const LineUpScreen* from)
{
    // One choice per line-up: a second tap within the delay, or a late event from a line-up that
    // is gone, would show a second module.
    if (!from || from != m_screen.get() || m_choice != Choice::None)
        return;
    // The key comes from the art; only one of the twelve may ever become part of a path.
    if (!frame::isModuleKey(event.data)) {
        // m_choice is still None here, so the player can tap another entry.
        runtime::diagnostic("line-up: an entry that names no module was chosen; nothing is loaded");
        return;
    }
    m_girlGameName = event.data;
    // A cached module skips the wait: m_choice goes from None straight to Shown. On Android each
    // choice loads afresh.
    if (!m_common.isAndroid()) {
        if (std::shared_ptr<ModuleHolder> cached = getGirlGameFromCache(m_girlGameName)) {
            // It answers through the listeners of its first load.
            showModule(cached);
            return;
        }
    }
    loadModule(m_girlGameName);
}

void Game::loadModule(const std::string& key)
{
    std::shared_ptr<ModuleHolder> holder = ModuleHolder::create(key);
    // The holder and the Pending state are set before load starts, because gameLoaded and
    // loadFailed check both. An answer given from inside load would otherwise be dropped as stale.
    m_girlLoader = holder;
    m_choice = Choice::Pending;
    // Until the load completes, the line-up stays with its music.
    std::weak_ptr<const void> life = weak_from_this();
    // The answer may come after the game is destroyed, so the weak pointer is tested before
    // anything reaches through this.
    holder->load(m_services.stage.scheduler(), m_services.modules, [this, life](ModuleHolder& loaded, const std::string& error) {
        if (life.expired())
            return;
        if (error.empty())
            gameLoaded(loaded);
        else
            loadFailed(loaded, error);
    });
}

void Game::gameLoaded(ModuleHolder& holder)
{
    // Only the pending choice may show: a holder replaced meanwhile stays out of sight.
    if (&holder != m_girlLoader.get() || m_choice != Choice::Pending)
        return;
    // Listeners go on before the module is shown, and only on this path: a holder taken from the
    // cache already has them.
    std::shared_ptr<ModuleHolder> loaded = m_girlLoader;
    listenToModule(loaded);
    showModule(loaded);
    if (!m_common.isAndroid())
        saveGirlGameInCache(loaded);
}

void Game::loadFailed(ModuleHolder& holder, const std::string& error)
{
    // The failure is logged even for a holder that is no longer current, but only the pending one
    // may reset the state below.
    runtime::diagnostic("module \"" + holder.key() + "\" cannot be shown: " + error);
    if (&holder != m_girlLoader.get() || m_choice != Choice::Pending)
        return;
    // The line-up and its music stay as they were, and the next tap chooses again.
    m_girlLoader.reset();
    m_choice = Choice::None;
}

void Game::listenToModule(const std::shared_ptr<ModuleHolder>& holder)
{
    std::shared_ptr<frame::GirlGameRoot> root = holder->root();
    if (!root)
        return;
    // Once per holder, never removed: they go with the module's root.
    const ModuleHolder* from = holder.get();
    // Each listener passes its holder as a plain pointer that is compared and never dereferenced.
    // A shared_ptr here would form a cycle, since the holder owns the root that stores the
    // listener.
    auto listen = [&](const char* type, const char* name, void (Game::*handler)(const ModuleHolder*)) {
        root->addListener(type, *this, name, [this, from, handler](runtime::Event&) { (this->*handler)(from); });
    };
    listen(frame::moduleEvents::SaveButtonClicked, "saveButtonClicked", &Game::saveButtonClicked);
    listen(frame::moduleEvents::HomeButtonClicked, "homeButtonClicked", &Game::homeButtonClicked);
    listen(frame::moduleEvents::ShareButtonClicked, "shareOnFacebookButtonClicked", &Game::shareOnFacebookButtonClicked);
    listen(frame::moduleEvents::MusicOn, "musicOn", &Game::musicOn);
    listen(frame::moduleEvents::MusicOff, "musicOff", &Game::musicOff);
}

void Game::showModule(const std::shared_ptr<ModuleHolder>& holder)
{
    m_girlLoader = holder;
    // Leaving the display stops the line-up's music.
    if (m_screen) {
        // m_screen is emptied before the removal, so a late selection from this line-up no longer
        // matches in girlSelected. The local pointer keeps the screen alive until removeChild is
        // done.
        std::shared_ptr<LineUpScreen> lineUp = std::move(m_screen);
        m_screen.reset();
        removeChild(lineUp.get());
    }
    addChild(holder);
    // Requests from the module count only from this point, because isShownModule asks for Shown;
    // it is therefore set before the music button is touched.
    m_choice = Choice::Shown;
    pushMusic();
}

// Carries the host's music setting over to the module's own button, on a first show and on a
// return from the cache alike. If any link from holder to button is missing, the module is left as
// it is.
void Game::pushMusic()
{
    if (!m_girlLoader)
        return;
    std::shared_ptr<frame::GirlGameRoot> root = m_girlLoader->root();
    std::shared_ptr<frame::GirlGame> game = root ? root->game() : nullptr;
    std::shared_ptr<frame::PlayPauseButton> sound = game ? game->soundButton() : nullptr;
    if (!sound) {
        runtime::diagnostic("module \"" + m_girlLoader->key() + "\": no music button \"game/soundButton\"");
        return;
    }
    if (m_globalMusicStatus == MusicState::On) {
        sound->playMusic();
        sound->setMusicStatus(frame::MusicStatus::On);
    } else {
        // Its icons stay as the module shows them.
        sound->setMusicStatus(frame::MusicStatus::Off);
    }
}

bool Game::isShownModule(const ModuleHolder* holder) const
{
    // The null test matters because m_girlLoader can be empty too, and two null pointers would
    // compare equal. Shown is needed as well, since m_girlLoader is already set while a load is
    // pending.
    return holder && holder == m_girlLoader.get() && m_choice == Choice::Shown;
}

void Game::musicOn(const ModuleHolder* from)
{
    // The setting outlives the module: if the player turns music off here and goes home, the next
    // line-up starts silent. A cached module out of sight cannot change it.
    if (isShownModule(from))
        m_globalMusicStatus = MusicState::On;
}

void Game::musicOff(const ModuleHolder* from)
{
    if (isShownModule(from))
        m_globalMusicStatus = MusicState::Off;
}

void Game::homeButtonClicked(const ModuleHolder* from)
{
    if (!isShownModule(from))
        return;
    // Keeps the module alive to the end of this function, although its own event is being handled
    // and m_girlLoader lets go of it below.
    std::shared_ptr<ModuleHolder> holder = m_girlLoader;
    // The restart runs while the module is still shown; leaving the display then stops its music.
    if (std::shared_ptr<frame::GirlGameRoot> root = holder->root()) {
        if (std::shared_ptr<frame::GirlGame> game = root->game())
            game->restart();
    }
    removeChild(holder.get());
    // On Android the holder goes now; elsewhere the cache keeps it for the next visit.
    m_girlLoader.reset();
    showNewLineUp();
}

std::optional<render::Picture> Game::getImage()
{
    // Both are tested because going home empties m_girlLoader first, while m_choice leaves Shown
    // only once a new line-up has been built. A null root stands for no module.
    std::shared_ptr<frame::GirlGameRoot> root = moduleShown() && m_girlLoader ? m_girlLoader->root() : nullptr;
    return captureScreen(m_services.stage, itemsHiddenForCapture(facebookPanel(), root.get()), m_services.platform.alerts);
}

void Game::saveButtonClicked(const ModuleHolder* from)
{
    if (!isShownModule(from))
        return;
    std::optional<render::Picture> picture = getImage();
    if (!picture)
        return;
    // Where the device keeps no pictures the capture has run and nothing more happens.
    if (!m_services.platform.device.keepsPictures())
        return;
    // saveImage shows its own alert for success and for failure, so its result is ignored below.
    // Only a failed encoding, which never reaches the handler, is alerted here.
    ImageHandler handler(m_services.platform.files, m_services.platform.alerts, m_services.platform.clock);
    std::optional<std::vector<std::uint8_t>> png = picture->encodePng();
    if (!png) {
        runtime::diagnostic("saving a picture: the captured screen cannot be encoded as PNG");
        m_services.platform.alerts.show(alerts::failed, alerts::cannotSave, alerts::ok);
        return;
    }
    (void)handler.saveImage(picturePrefix, std::move(*png));
}

void Game::shareOnFacebookButtonClicked(const ModuleHolder* from)
{
    // m_sharing exists by now: create runs setUp to its end before any module can be loaded and
    // listened to.
    if (isShownModule(from))
        m_sharing->shareOnFacebookButtonClicked();
}

void Game::saveGirlGameInCache(const std::shared_ptr<ModuleHolder>& holder)
{
    // The first holder for a key stays and a second one is not added. Nothing removes entries, so
    // a cached module lives as long as the game.
    if (holder && !hasGirlGameInCache(holder->key()))
        m_girlGameCache.push_back(holder);
}

bool Game::hasGirlGameInCache(const std::string& key) const { return getGirlGameFromCache(key) != nullptr; }

std::shared_ptr<ModuleHolder> Game::getGirlGameFromCache(const std::string& key) const
{
    auto found = std::find_if(m_girlGameCache.begin(), m_girlGameCache.end(),
                              [&key](const std::shared_ptr<ModuleHolder>& holder) { return holder->key() == key; });
    return found == m_girlGameCache.end() ? nullptr : *found;
}

} // namespace host
