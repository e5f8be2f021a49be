#pragma once

#include "runtime/Color.h"
#include "runtime/Geometry.h"

#include <memory>
#include <optional>

namespace runtime {
class Container;
}

namespace chapters {

class DressingEngine;

// The colour picker `pickerMc`: a colour field built into its area `cp`, which slides in beside
// the pattern panel when a garment is worn or tapped and slides out when the category changes or
// a garment is taken off. Every pointer move over the area puts the colour under the pointer on
// the colour target at once and keeps it for the target's garment slot; there is nothing to
// confirm.
class ColourPicker {
public:
    explicit ColourPicker(DressingEngine& screen) : m_screen(screen) {}

    // The set-up's parts: the close button, then the colour field and the area's pointer handling.
    void wireClose();
    void createPicker();

    // Handlers, by the names the pointer and the taps reach them.
    void changeObject(runtime::Point stagePoint);
    void deactivatePicker();

    void activatePicker(); // slides the picker, and the pattern panel, in
    void hidePicker();     // slides the picker out; the pattern panel stays

private:
    std::shared_ptr<runtime::Container> area() const;
    // The colour shown at a stage point in the area, read from a picture of the area's content
    // in its own units; none when the point lies outside that picture.
    std::optional<runtime::ColorTint> sample(const runtime::Container& area, runtime::Point stagePoint) const;

    DressingEngine& m_screen;
};

} // namespace chapters
