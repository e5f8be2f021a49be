#pragma once

#include "runtime/Container.h"

#include <memory>

namespace chapters {

// The colour picker's field, built in code: `colorPicker` holds the hue layer `colorChannel`
// (shape `colorGrad`, white then the hues from left to right) and over it, in hard-light
// blending, the brightness layer `kChannel` (shape `kGrad`, white at the top to black at the
// bottom). Both are 100-unit squares with rounded corners; the field is then stretched to
// 140.95 by 81.5 units.
class ColourField {
public:
    static std::shared_ptr<runtime::Container> make();
};

} // namespace chapters
