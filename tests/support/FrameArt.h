#pragma once

#include "runtime/ArtTypes.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace test_support {

// The parts of a module's art that the frame itself reads, shared by every fixture module.

// The game's five places: the title on look 1, the chapter screen on look 2, then the three
// chapters' screens as the caller gives them.
nlohmann::json gamePlaces(nlohmann::json dressing, nlohmann::json hair, nlohmann::json makeUp);
// The GirlGame clip over those places (and whatever else the caller adds), and the root holding it.
nlohmann::json girlGame(nlohmann::json instances);
nlohmann::json girlGameRoot();
// The transition: its cover shows from the second look to the last.
nlohmann::json transition(nlohmann::json cover, int steps);
// The music button: a play and a pause button side by side.
nlohmann::json soundButton();
// The chapter screen's children: backdrop, three doors, the figure (an instance of figureSymbol),
// info and home buttons, the locked-door panel where the module has one, and the info panel.
nlohmann::json chapterScreenParts(const std::string& figureSymbol, bool lockedDoorPanel);

// The whole art file, and the library it loads as; art that does not load stops the test.
std::string artDocument(const nlohmann::json& shapes, const nlohmann::json& symbols);
std::shared_ptr<const runtime::ArtLibrary> loadFixtureArt(const std::string& text, const std::string& fileName);

} // namespace test_support
