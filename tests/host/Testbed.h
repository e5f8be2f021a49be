#pragma once

#include "TestArt.h"
#include "host/Game.h"
#include "host/ModuleFileSource.h"
#include "host/ModuleSource.h"
#include "module/DataStore.h"
#include "module/ModuleServices.h"
#include "platform/BuildSettings.h"
#include "platform/headless/HeadlessPlatform.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Stage.h"

#include <map>
#include <memory>
#include <set>
#include <string>

namespace host_tests {

// Modules built in memory from the test art, as the module files would give them.
class InMemoryModules : public host::ModuleSource {
public:
    InMemoryModules(platform::Platform platform, const platform::BuildSettings& settings,
                    std::shared_ptr<const runtime::ClassRegistry> classes);

    host::OpenedModule open(const std::string& key) override;

    void setBroken(const std::string& key, bool broken);
    int opens(const std::string& key) const;
    frame::DataStore& flags() { return m_flags; }

private:
    frame::DataStore m_flags;
    frame::ModuleServices m_services;
    std::shared_ptr<const runtime::ClassRegistry> m_classes;
    std::set<std::string> m_broken;
    std::map<std::string, int> m_opens;
};

// The host on the headless platform with a manual clock, driven by taps on named children.
class Testbed {
public:
    explicit Testbed(const std::string& manufacturer = "Linux", int width = 800, int height = 600);
    ~Testbed();

    platform::HeadlessPlatform device;
    runtime::Stage stage;
    platform::BuildSettings settings;
    std::shared_ptr<runtime::ClassRegistry> classes;
    std::unique_ptr<InMemoryModules> modules;
    std::unique_ptr<host::ModuleFileSource> moduleFiles; // the install folder's, once asked for
    std::shared_ptr<host::Game> game;

    // Whole display steps, so that due delays run.
    void advance(double seconds);
    void step() { stage.runStep(); }
    // Presses and releases at the centre of the object at `path` below the game ("titleScreen/
    // startButton"); false when there is no such object.
    bool tap(const std::string& path);
    void tapAt(double x, double y);
    std::shared_ptr<runtime::DisplayObject> find(const std::string& path) const;
    void resize(int width, int height);
    // A new game in place of the old one, on the same platform, at its line-up.
    void remakeGame();
    // The same, loading its modules from the module files in the install folder's games.
    void useModuleFiles();

    // Title to line-up, then a girl chosen and her module shown.
    void toLineUp();
    void chooseGirl(const std::string& key);
    // Raises a module event on the shown module's root, as its buttons do.
    void raiseOnModule(const std::string& type);
    std::shared_ptr<host::LineUpScreen> lineUp() const;

private:
    void makeGame();
};

} // namespace host_tests
