#pragma once

#include "runtime/Color.h"
#include "runtime/DisplayObject.h"

#include <string>

namespace artgen {

// Helpers the review sheets share: a solid backdrop to lay drawings on, and a whole tree drawn
// into a PNG file.
runtime::DisplayObjectPtr reviewBackdrop(double width, double height, runtime::Rgb color);
bool writeReviewPicture(const std::string& file, int width, int height, const runtime::DisplayObject& root);

} // namespace artgen
