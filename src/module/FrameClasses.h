#pragma once

namespace runtime {
class ClassRegistry;
}

namespace frame {

// Binds the module frame's classes to the art classes that name them: GirlGameRoot, GirlGame,
// ChapterScreen, trans (the covering transition), playPauseButton (the music button) and the
// publisher link buttons, one class per kind. The chapters register their own screens.
void registerClasses(runtime::ClassRegistry& registry);

} // namespace frame
