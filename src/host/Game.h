#pragma once

#include "host/Common.h"
#include "host/HostServices.h"
#include "host/MusicState.h"
#include "render/Picture.h"
#include "runtime/Container.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace runtime {
struct Event;
}

namespace host {

class FacebookPanel;
class FacebookSharing;
class GAnalytics;
class LineUpScreen;
class ModuleHolder;
class TitleScreen;

// The application: the top of the host's display. It leads from the title screen to the
// line-up, loads and shows the module of the chosen girl, and answers the module's requests:
// going home, saving a picture of the screen and sharing it. The stage is never scaled; each
// screen fits the design area by itself.
class Game : public runtime::Container {
public:
    static constexpr const char* picturePrefix = "brelix";
    static constexpr double startDelaySeconds = 1.0;

    // Builds the title screen from the host's art and sets the game up. Add it to the stage to
    // start.
    static std::shared_ptr<Game> create(HostServices services);
    ~Game() override;

    // What the game holds, for the program and for tests.
    const std::shared_ptr<TitleScreen>& titleScreen() const { return m_titleScreen; }
    const std::shared_ptr<LineUpScreen>& screen() const { return m_screen; }
    const std::shared_ptr<ModuleHolder>& girlLoader() const { return m_girlLoader; }
    const std::string& girlGameName() const { return m_girlGameName; }
    const std::vector<std::shared_ptr<ModuleHolder>>& girlGameCache() const { return m_girlGameCache; }
    MusicState globalMusicStatus() const { return m_globalMusicStatus; }
    std::shared_ptr<FacebookPanel> facebookPanel() const;
    Common& common() { return m_common; }
    bool moduleShown() const { return m_choice == Choice::Shown; }
    bool choicePending() const { return m_choice == Choice::Pending; }

    // Handlers, as the display and the module call them.
    void startButtonClicked();
    void girlSelected(runtime::Event& event, const LineUpScreen* from);
    void saveButtonClicked(const ModuleHolder* from);
    void homeButtonClicked(const ModuleHolder* from);
    void shareOnFacebookButtonClicked(const ModuleHolder* from);
    void musicOn(const ModuleHolder* from);
    void musicOff(const ModuleHolder* from);

    // The screen without the module's controls and the share panel; none, after telling the
    // player, when it cannot be drawn.
    std::optional<render::Picture> getImage();

    // The cache of loaded modules (every platform but Android).
    void saveGirlGameInCache(const std::shared_ptr<ModuleHolder>& holder);
    bool hasGirlGameInCache(const std::string& key) const;
    std::shared_ptr<ModuleHolder> getGirlGameFromCache(const std::string& key) const;

private:
    // Where the host stands between a line-up and a module: exactly one module is chosen per
    // line-up, so later choices are ignored until the player is back at a line-up.
    enum class Choice { None, Pending, Shown };

    explicit Game(HostServices services);
    void setUp();
    void showNewLineUp();
    void loadModule(const std::string& key);
    void gameLoaded(ModuleHolder& holder);
    void loadFailed(ModuleHolder& holder, const std::string& error);
    void listenToModule(const std::shared_ptr<ModuleHolder>& holder);
    void showModule(const std::shared_ptr<ModuleHolder>& holder);
    void pushMusic();
    bool isShownModule(const ModuleHolder* holder) const;

    HostServices m_services;
    Common m_common;
    std::shared_ptr<TitleScreen> m_titleScreen;
    std::shared_ptr<LineUpScreen> m_screen;
    std::shared_ptr<ModuleHolder> m_girlLoader;
    std::string m_girlGameName;
    std::vector<std::shared_ptr<ModuleHolder>> m_girlGameCache;
    MusicState m_globalMusicStatus = MusicState::On;
    Choice m_choice = Choice::None;
    std::unique_ptr<GAnalytics> m_gAnalytics;
    std::unique_ptr<FacebookSharing> m_sharing;
};

} // namespace host
