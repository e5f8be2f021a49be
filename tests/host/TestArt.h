#pragma once

#include <memory>
#include <string>

namespace runtime {
struct ArtLibrary;
}

namespace host_tests {

// Colours of the fixtures, so that a picture of the screen can tell what it shows.
namespace colors {
inline constexpr unsigned titleBg = 0x336699;
inline constexpr unsigned lineUpBg = 0xEEEEEE;
inline constexpr unsigned entryNormal = 0xFF99CC;
inline constexpr unsigned entryChosen = 0x993366;
inline constexpr unsigned panelBg = 0xFFFFCC;
inline constexpr unsigned endScreen = 0x66CC66;
inline constexpr unsigned endButton = 0xCC0000;
inline constexpr unsigned endPicture = 0x6600CC;
inline constexpr unsigned musicButton = 0x0000CC;
} // namespace colors

// A small host art in the shape the host reaches for: the title with its start button, the
// line-up with the twelve girls 150 units apart (120 by 240 each, from x 40, y 180), the arrows
// at the middle of the left and right edges, the music switch at the bottom left, and the share
// panel.
std::shared_ptr<const runtime::ArtLibrary> hostArt();

// A module: its root, the game with the five places, the transition and the music button
// (top right), a plain chapter screen, and at place 5 a `makeup` with the end-screen buttons
// in a row at y 500 and the end picture `toDraw` above them. `homeButton2` is there unless the
// module is one of the two that lack it.
std::shared_ptr<const runtime::ArtLibrary> moduleArt(const std::string& key);

} // namespace host_tests
