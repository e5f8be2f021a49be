/*
 * Gives the class registry a factory for each frame class under the name the art uses. The link
 * buttons share one C++ class, registered once per kind with that kind built in.
 */
#include "module/FrameClasses.h"

#include "module/ChapterScreen.h"
#include "module/CoveringTransition.h"
#include "module/GirlGame.h"
#include "module/GirlGameRoot.h"
#include "module/PlayPauseButton.h"
#include "module/PortalLinkButton.h"
#include "runtime/ClassRegistry.h"

namespace frame {

void registerClasses(runtime::ClassRegistry& registry)
{
    registry.add("GirlGameRoot", runtime::makeFactory<GirlGameRoot>());
    registry.add("GirlGame", runtime::makeFactory<GirlGame>());
    registry.add("ChapterScreen", runtime::makeFactory<ChapterScreen>());
    registry.add("trans", runtime::makeFactory<CoveringTransition>());
    registry.add("playPauseButton", runtime::makeFactory<PlayPauseButton>());
    // The kind is captured by value because the factory outlives this loop.
    for (LinkKind kind : allLinkKinds)
        registry.add(linkKindClassName(kind), [kind] { return std::make_shared<PortalLinkButton>(kind); });
}

} // namespace frame
