#pragma once

#include "render/Picture.h"
#include "runtime/Container.h"

#include <optional>
#include <vector>

namespace platform {
class Alerts;
}
namespace runtime {
class Stage;
}

namespace host {

// The controls a capture leaves out, in the order they are hidden: the share panel while it is
// open, the module's music button, and the end screen's buttons of `makeup` (`homeButton2` only
// where the module has one). What the module lacks at that moment is skipped.
std::vector<runtime::DisplayObjectPtr> itemsHiddenForCapture(const runtime::DisplayObjectPtr& sharePanel,
                                                             const runtime::Container* moduleRoot);

// A picture of the whole screen, W by H pixels, opaque white where nothing is drawn, without the
// given items: each is hidden first and gets back exactly the visibility it had, all within this
// call, so the player never sees them go. A rendering that fails shows "Failed !" and gives none.
std::optional<render::Picture> captureScreen(const runtime::Stage& stage, const std::vector<runtime::DisplayObjectPtr>& hidden,
                                             platform::Alerts& alertBox);

} // namespace host
