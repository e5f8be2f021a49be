/*
 * Puts a whole host game on a stage with recorded devices and gives tests the means to tap,
 * resize, let time pass and raise module events. The constructor prepares device, settings,
 * classes and the module source first, because makeGame hands all of them to the game.
 * InMemoryModules takes the place of module files: it assembles a module from moduleArt at each
 * successful open and counts the requests. Taps go through the stage's pointer calls, so they meet
 * the same hit testing as a player's.
 */
#include "Testbed.h"

#include "host/HostClasses.h"
#include "host/LineUpScreen.h"
#include "host/ModuleHolder.h"
#include "module/FrameClasses.h"
#include "module/GirlGameRoot.h"
#include "module/ModuleFile.h"
#include "module/ModuleKeys.h"
#include "module/ModuleOpener.h"

#include <cmath>
#include <filesystem>

namespace host_tests {

// All modules opened here receive the same services and with them the same m_flags, so chapter
// flags outlast a single load.
InMemoryModules::InMemoryModules(platform::Platform platform, const platform::BuildSettings& settings,
                                 std::shared_ptr<const runtime::ClassRegistry> classes)
    : m_services{platform.music, platform.activity, platform.browser, platform.application, settings, m_flags},
      m_classes(std::move(classes))
{
}

// The request is counted before the broken check, so failed attempts count as opens as well. Each
// success builds a new ModuleFile, and two loads of one key give two separate roots.
host::OpenedModule InMemoryModules::open(const std::string& key)
{
    ++m_opens[key];
    if (m_broken.count(key))
        return {nullptr, "module file games/" + key + ": it is damaged"};
    auto module = std::make_shared<frame::ModuleFile>();
    module->key = key;
    module->settings.key = key;
    module->settings.music = key + ".ogg";
    module->art = moduleArt(key);
    module->musicName = key + ".ogg";
    module->music = {1, 2, 3, 4};
    auto root = frame::openModule(module, m_services, m_classes);
    if (!root)
        return {nullptr, "module " + key + " cannot be opened"};
    return {root, {}};
}

void InMemoryModules::setBroken(const std::string& key, bool broken)
{
    if (broken)
        m_broken.insert(key);
    else
        m_broken.erase(key);
}

int InMemoryModules::opens(const std::string& key) const
{
    // A lookup with find leaves the map unchanged and works in a const method. A key that was
    // never requested reads as 0.
    auto found = m_opens.find(key);
    return found == m_opens.end() ? 0 : found->second;
}

Testbed::Testbed(const std::string& manufacturer, int width, int height)
{
    device.device.setManufacturer(manufacturer);
    device.screen.resize(width, height);
    stage.setScreenSize(width, height);
    // If the file cannot be read, settings stay as they were constructed. The three ids are
    // overwritten afterwards in either case, so tests can expect fixed values whatever the file
    // contains.
    platform::BuildSettings::Result read = platform::BuildSettings::load(std::filesystem::path(GG_SOURCE_DIR) / "config/build-settings.json");
    if (read.settings)
        settings = *read.settings;
    settings.facebookAppId = "app-id-from-settings";
    settings.androidAnalyticsId = "android-tracking-id";
    settings.iosAnalyticsId = "other-tracking-id";
    classes = std::make_shared<runtime::ClassRegistry>();
    frame::registerClasses(*classes);
    host::registerClasses(*classes);
    modules = std::make_unique<InMemoryModules>(device.platform(), settings, classes);
    makeGame();
}

void Testbed::makeGame()
{
    auto music = std::make_shared<const std::vector<std::uint8_t>>(std::vector<std::uint8_t>{9, 9, 9});
    // Module files take precedence once they are set up. The cast gives both branches of the
    // conditional a common type, the base class reference.
    host::ModuleSource& source = moduleFiles ? static_cast<host::ModuleSource&>(*moduleFiles) : *modules;
    game = host::Game::create(host::HostServices{stage, device.platform(), settings, hostArt(), classes, music, source});
    stage.root()->addChild(game);
}

void Testbed::useModuleFiles()
{
    // The old game leaves the stage and is released before the module source changes, and the new
    // one is then made on the file source.
    stage.root()->removeChild(game.get());
    game.reset();
    moduleFiles = std::make_unique<host::ModuleFileSource>(device.files.installFolder() / "games", device.platform(), settings, classes);
    makeGame();
    toLineUp();
}

void Testbed::remakeGame()
{
    // Devices and settings are kept, so a change made on them beforehand, such as switching
    // analytics off, is what the new game finds when it is set up.
    stage.root()->removeChild(game.get());
    game.reset();
    makeGame();
    toLineUp();
}

Testbed::~Testbed()
{
    // The stage lets go of the game first, then the game is released, and last the file source it
    // was built on.
    stage.root()->removeAllChildren();
    game.reset();
    moduleFiles.reset();
}

void Testbed::advance(double seconds)
{
    // A hair more than asked, so a delay of exactly that long is due.
    stage.advance(seconds + 1e-9);
}

std::shared_ptr<runtime::DisplayObject> Testbed::find(const std::string& path) const { return game->find(path); }

// Returns false when nothing is found at the path or the object is off the stage. True says only
// that the pointer events were sent to the middle of its bounds; whether anything answered has to
// be checked separately.
bool Testbed::tap(const std::string& path)
{
    std::shared_ptr<runtime::DisplayObject> object = find(path);
    if (!object || !object->stage())
        return false;
    runtime::Rect bounds = object->boundsIn(nullptr);
    tapAt(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    return true;
}

void Testbed::tapAt(double x, double y)
{
    stage.pointerMove({x, y});
    stage.pointerDown({x, y});
    stage.pointerUp({x, y});
}

void Testbed::resize(int width, int height)
{
    device.screen.resize(width, height);
    stage.setScreenSize(width, height);
}

void Testbed::toLineUp()
{
    tap("titleScreen/startButton");
    // The line-up does not follow the tap at once: the host waits startDelaySeconds first.
    advance(host::Game::startDelaySeconds);
}

// Does nothing without a line-up or a matching entry, so a test that needs the module has to check
// moduleShown itself. On success it runs the choice through to the end of the load.
void Testbed::chooseGirl(const std::string& key)
{
    std::shared_ptr<host::LineUpScreen> screen = lineUp();
    if (!screen)
        return;
    runtime::DisplayObjectPtr entry;
    for (const runtime::ClipPtr& e : screen->girlsArray())
        if (e && e->name() == key)
            entry = e;
    if (!entry)
        return;
    runtime::Rect bounds = entry->boundsIn(nullptr);
    tapAt(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    advance(1.0);
    step(); // the load completes on the next display step
}

// Reaches the module that is shown at the moment and does nothing if there is none. Events for a
// module off the display have to go to a root the test kept earlier.
void Testbed::raiseOnModule(const std::string& type)
{
    std::shared_ptr<host::ModuleHolder> holder = game->girlLoader();
    std::shared_ptr<frame::GirlGameRoot> root = holder ? holder->root() : nullptr;
    if (root)
        root->dispatchEvent(type);
}

std::shared_ptr<host::LineUpScreen> Testbed::lineUp() const { return game->screen(); }

} // namespace host_tests
