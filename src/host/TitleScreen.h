#pragma once

#include "runtime/Container.h"

namespace host {

// The first screen the player sees (art class "TitleScreen"). Its start button `startButton` is
// wired by the game; the screen itself only keeps the design area fitted to the screen while it
// is shown.
class TitleScreen : public runtime::Container {
public:
    TitleScreen() = default;

    void handleResize();

    void onAddedToStage() override;
    void onRemovedFromStage() override;
};

} // namespace host
