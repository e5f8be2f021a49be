#pragma once

#include "module/ModuleFile.h"
#include "module/ModuleSettings.h"
#include "runtime/ArtTypes.h"
#include "runtime/DisplayObject.h"
#include "runtime/Stage.h"

#include <memory>
#include <string>

namespace test_support {

// The module's settings from the project's games/<key>/module.json; settings that do not load
// stop the test.
frame::ModuleSettings settingsFor(const std::string& key);
// A module file of the given settings and art, with a stand-in for its music.
std::shared_ptr<frame::ModuleFile> fixtureModuleFile(const frame::ModuleSettings& settings,
                                                     std::shared_ptr<const runtime::ArtLibrary> art);
// A press and a release at the centre of the object as the stage shows it.
void tapCentre(runtime::Stage& stage, const runtime::DisplayObject& object);

} // namespace test_support
