/*
 * Fits the design area when the screen is put on the stage and again on each resize, listening
 * only while it is there.
 */
#include "host/TitleScreen.h"

#include "host/DesignArea.h"

namespace host {

void TitleScreen::handleResize() { applyDesignFit(*this); }

void TitleScreen::onAddedToStage()
{
    addListener(runtime::events::Resize, runtime::HandlerKey{this, "handleResize"}, [this](runtime::Event&) { handleResize(); });
    // Fits at once, since resizes that came while the screen was off the stage were not heard.
    handleResize();
}

void TitleScreen::onRemovedFromStage() { removeListener(runtime::events::Resize, runtime::HandlerKey{this, "handleResize"}); }

} // namespace host
