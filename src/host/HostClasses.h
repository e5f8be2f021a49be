#pragma once

namespace runtime {
class ClassRegistry;
}

namespace host {

// Binds the host's classes to the art classes that name them: TitleScreen, LineUpScreen and
// FacebookPanel.
void registerClasses(runtime::ClassRegistry& registry);

} // namespace host
