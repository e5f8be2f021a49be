/*
 * Each name gets a factory for the C++ type that Game later casts to; without its entry, that
 * dynamic cast would yield null.
 */
#include "host/HostClasses.h"

#include "host/FacebookPanel.h"
#include "host/LineUpScreen.h"
#include "host/TitleScreen.h"
#include "runtime/ClassRegistry.h"

namespace host {

void registerClasses(runtime::ClassRegistry& registry)
{
    registry.add("TitleScreen", runtime::makeFactory<TitleScreen>());
    registry.add("LineUpScreen", runtime::makeFactory<LineUpScreen>());
    registry.add("FacebookPanel", runtime::makeFactory<FacebookPanel>());
}

} // namespace host
