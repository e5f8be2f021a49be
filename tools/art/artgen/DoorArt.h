#pragma once

#include "artgen/GirlParams.h"
#include "artgen/LibraryBuilder.h"
#include "artgen/Widgets.h"

namespace artgen {

enum class Chapter { Dressing, Hair, MakeUp };

// A chapter door: a clip of three looks, 1 open (it invites a tap), 2 locked (grey, padlocked),
// 3 chosen (swung open onto light). Origin at the frame's top-left; 140 x 340 with its sign.
std::string doorSymbol(LibraryBuilder& lib, const Widgets& w, const GirlParams& girl, Chapter chapter);

// The chapter's emblem: a dress, a hairbrush, a lipstick.
void drawChapterIcon(Drawing& d, Chapter chapter, Point centre, double size, Rgb fill, Rgb outline);

} // namespace artgen
