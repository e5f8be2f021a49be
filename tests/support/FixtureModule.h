#pragma once

#include "module/ModuleFile.h"
#include "module/ModuleSettings.h"
#include "runtime/ArtTypes.h"
#include "runtime/Container.h"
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
// The first child of from that is a T (a screen class the art names), or none.
template <class T>
std::shared_ptr<T> firstChildOf(const runtime::Container& from)
{
    for (const runtime::DisplayObjectPtr& child : from.children())
        if (auto found = std::dynamic_pointer_cast<T>(child))
            return found;
    return nullptr;
}
// A press and a release at the centre of the object as the stage shows it.
void tapCentre(runtime::Stage& stage, const runtime::DisplayObject& object);

} // namespace test_support
