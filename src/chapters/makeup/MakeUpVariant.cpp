/*
 * Turns the module's settings into what the make-up screen asks about: the children its end screen
 * switches, and the settings that apply to a given display object.
 */
#include "chapters/makeup/MakeUpVariant.h"

#include "module/FrameBehaviour.h"
#include "module/GirlGameRoot.h"
#include "module/ModuleContext.h"

namespace chapters {

std::vector<std::string> MakeUpVariant::endScreenChildren() const
{
    std::vector<std::string> names{"end1", "end2"};
    if (settings.end3)
        names.emplace_back("end3");
    for (const char* button : {"moreButton", "saveButton", "replayButton"})
        names.emplace_back(button);
    if (wiresHomeButton2())
        names.emplace_back("homeButton2");
    if (switchesHomeButton())
        names.emplace_back("homeButton");
    return names;
}

MakeUpVariant makeUpVariantOf(runtime::DisplayObject& screen)
{
    // Default behaviour serves when no module root is found or the root has no context. The
    // returned variant holds its own copies of both settings.
    static const frame::FrameBehaviour fallback;
    frame::GirlGameRoot* root = frame::GirlGameRoot::of(screen);
    const frame::FrameBehaviour& behaviour = root && root->context() ? root->context()->behaviour() : fallback;
    return {behaviour.makeUp, behaviour.endPicture};
}

} // namespace chapters
