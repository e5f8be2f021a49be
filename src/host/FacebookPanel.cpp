/*
 * Reads the share panel's message and refits the panel on each stage resize between being added
 * and being removed.
 */
#include "host/FacebookPanel.h"

#include "host/DesignArea.h"

namespace host {

std::string FacebookPanel::message() const
{
    std::shared_ptr<runtime::TextField> field = msg();
    return field ? field->text() : std::string();
}

void FacebookPanel::handleResize() { applyDesignFit(*this); }

void FacebookPanel::onAddedToStage()
{
    addListener(runtime::events::Resize, runtime::HandlerKey{this, "handleResize"}, [this](runtime::Event&) { handleResize(); });
    // Fits the panel right away, as a resize event comes only with a later change.
    handleResize();
}

// The key must match the one used when adding.
void FacebookPanel::onRemovedFromStage() { removeListener(runtime::events::Resize, runtime::HandlerKey{this, "handleResize"}); }

} // namespace host
