/*
 * Assembles the art that fixture modules share, from single instances up to the text of a whole
 * art file, and loads that text into a library. The refs used here, such as Btn, Door and dot, are
 * only names: the caller supplies their definitions in the shapes and symbols given to
 * artDocument.
 */
#include "support/FrameArt.h"

#include "runtime/ArtLoader.h"
#include "support/ArtJson.h"

#include <stdexcept>

using nlohmann::json;

namespace test_support {

json gamePlaces(json dressing, json hair, json makeUp)
{
    // Each place covers a single look, first equal to last. The highest look, 5, has to match the
    // look count that girlGame gives its clip.
    return json::array({onLooks(shapeRef("dot", "TitleScreenMc"), 1, 1), onLooks(symbolRef("ChapterScreen"), 2, 2),
                        onLooks(std::move(dressing), 3, 3), onLooks(std::move(hair), 4, 4), onLooks(std::move(makeUp), 5, 5)});
}

json girlGame(json instances)
{
    json game = clip(5, std::move(instances), "GirlGame");
    // Must name the look on which gamePlaces puts ChapterScreen; change the two together.
    game["places"] = {{"chapter", 2}};
    return game;
}

json girlGameRoot() { return container(json::array({symbolRef("GirlGame", "game")}), "GirlGameRoot"); }

json transition(json cover, int steps) { return clip(steps, json::array({onLooks(std::move(cover), 2, steps)}), "trans"); }

json soundButton() { return container(json::array({symbolRef("Btn", "playit"), symbolRef("Btn", "pauseit", 50, 0)}), "playPauseButton"); }

json chapterScreenParts(const std::string& figureSymbol, bool lockedDoorPanel)
{
    json screen = json::array({shapeRef("backdrop", "bg")});
    // The doors are door_1 to door_3, at x 100, 200 and 300.
    for (int door = 1; door <= 3; ++door)
        screen.push_back(symbolRef("Door", "door_" + std::to_string(door), 100.0 * door, 100));
    screen.push_back(shapeRef("dot", "initialBody", 400, 300));
    screen.push_back(symbolRef(figureSymbol, "bodyMc", 500, 300));
    screen.push_back(symbolRef("Btn", "infoButton", 700, 50));
    screen.push_back(symbolRef("Btn", "homeButton", 20, 20));
    if (lockedDoorPanel)
        screen.push_back(symbolRef("Panel", "doorPannel", 300, 400));
    screen.push_back(symbolRef("Panel", "infoPannel", 100, 400));
    return screen;
}

std::string artDocument(const json& shapes, const json& symbols)
{
    return json{{"version", 1}, {"shapes", shapes}, {"symbols", symbols}}.dump();
}

std::shared_ptr<const runtime::ArtLibrary> loadFixtureArt(const std::string& text, const std::string& fileName)
{
    runtime::Loaded<const runtime::ArtLibrary> loaded = runtime::loadArtJson(text, fileName);
    if (!loaded)
        throw std::runtime_error("fixture art does not load: " + loaded.error->toString());
    return loaded.value;
}

} // namespace test_support
