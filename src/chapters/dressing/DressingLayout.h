#pragma once

namespace chapters::dressing {

// Numbers of the dressing screen that its art is drawn around, in the screen's own units.

// The garment strip: three pages, each one page step further left, with the page marker one
// marker step further right.
inline constexpr int pageCount = 3;
inline constexpr double pageStep = 200;
inline constexpr double markerStep = 112.5;
inline constexpr double pageSlideSeconds = 0.5;

// The colour picker slides in from the left edge and back out, at one height.
inline constexpr double pickerShownX = -4;
inline constexpr double pickerHiddenX = -336;
inline constexpr double pickerY = 396.25;
inline constexpr double pickerSlideSeconds = 0.5;

// The pattern panel rises with the picker and drops below the screen on its own.
inline constexpr double patternPanelInY = 491;
inline constexpr double patternPanelOutY = 610;
inline constexpr double patternPanelOutSeconds = 0.3;

// The pattern button that also sends the pattern panel away.
inline constexpr int lastPattern = 6;

// The colour field's size in the picker's colour area.
inline constexpr double colourFieldWidth = 140.95;
inline constexpr double colourFieldHeight = 81.5;

} // namespace chapters::dressing
