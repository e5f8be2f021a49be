/*
 * Supplies what a module test needs around it: settings read from the project's folder, a
 * ModuleFile filled in memory, and a tap sent through the stage's pointer input.
 */
#include "support/FixtureModule.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace test_support {

frame::ModuleSettings settingsFor(const std::string& key)
{
    const std::string file = std::string(GG_SOURCE_DIR) + "/games/" + key + "/module.json";
    // A file that does not open gives empty text here, so the verdict is left to
    // loadModuleSettings.
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    frame::SettingsResult<frame::ModuleSettings> result = frame::loadModuleSettings(text.str(), file, key);
    if (!result)
        throw std::runtime_error("settings of " + key + " do not load");
    return *result.value;
}

std::shared_ptr<frame::ModuleFile> fixtureModuleFile(const frame::ModuleSettings& settings,
                                                     std::shared_ptr<const runtime::ArtLibrary> art)
{
    auto file = std::make_shared<frame::ModuleFile>();
    file->key = settings.key;
    file->settings = settings;
    file->art = std::move(art);
    file->musicName = settings.music;
    // Only the marker that opens an Ogg page, with no sound behind it.
    file->music = {'O', 'g', 'g', 'S'};
    return file;
}

void tapCentre(runtime::Stage& stage, const runtime::DisplayObject& object)
{
    runtime::Rect r = object.boundsIn(nullptr);
    // Bounds from x 100 with width 40 are tapped at x 120.
    runtime::Point p{r.x + r.width / 2, r.y + r.height / 2};
    stage.pointerDown(p);
    stage.pointerUp(p);
}

} // namespace test_support
