/*
 * Builds the art of the test host and of the test modules as JSON in memory and runs it through
 * the runtime's own loader, so the fixtures are held to the loader's rules. The helpers rect,
 * shape and symbol produce the JSON pieces, hostArt and moduleArt arrange them into named symbols,
 * and load turns the result into a library or throws. The instance names are part of the contract:
 * tests reach objects by paths such as titleScreen/startButton, and line-up entries are found by
 * their module key. Renaming or moving an instance here can therefore break tests in other files.
 */
#include "TestArt.h"

#include "module/ModuleKeys.h"
#include "runtime/ArtLoader.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace host_tests {

namespace {

using nlohmann::json;

// The # and six digits with the closing zero fill the 8 characters exactly. Small values are
// padded, so 0x0000CC becomes #0000CC. The colour must not exceed 0xFFFFFF, since a seventh digit
// would be cut off.
std::string hex(unsigned rgb)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", rgb);
    return text;
}

// Writes the outline with absolute H and V commands, which take the far edges and not the size:
// rect(-20, -20, 40, 40, ...) gives M-20 -20 H20 V20 H-20 Z.
json rect(double x, double y, double w, double h, unsigned rgb)
{
    char path[128];
    std::snprintf(path, sizeof path, "M%g %g H%g V%g H%g Z", x, y, x + w, y + h, x);
    // The one-item list is spelled json::array because nlohmann decides from the contents of plain
    // braces whether they mean an object or an array. The same holds for the instance lists below.
    return {{"items", json::array({{{"path", path}, {"fill", {{"kind", "solid"}, {"color", hex(rgb)}}}}})}};
}

// The name key is left out for an empty name instead of being written as an empty string. There is
// no kind here, which is what sets a plain shape apart from what symbol() produces.
json shape(const std::string& name, const std::string& ref, double x = 0, double y = 0)
{
    json instance = {{"ref", ref}, {"x", x}, {"y", y}};
    if (!name.empty())
        instance["name"] = name;
    return instance;
}

json symbol(const std::string& name, const std::string& ref, double x = 0, double y = 0)
{
    return {{"kind", "symbol"}, {"name", name}, {"ref", ref}, {"x", x}, {"y", y}};
}

// Throws with the loader's own message, so a mistake in a fixture stops the test at once instead
// of surfacing later as a null library.
std::shared_ptr<const runtime::ArtLibrary> load(const json& art, const std::string& name)
{
    auto loaded = runtime::loadArtJson(art.dump(), name);
    if (!loaded)
        throw std::runtime_error(loaded.error ? loaded.error->toString() : "test art does not load");
    return loaded.value;
}

} // namespace

std::shared_ptr<const runtime::ArtLibrary> hostArt()
{
    // The two backgrounds reach from -800 to 1600 and from -600 to 1200, three times an 800 by 600
    // area in both directions, so they still cover screens of another shape. The roundel is
    // centred on its own origin, whereas box and the entries start at their top left corner.
    json shapes = {
        {"cover", rect(-800, -600, 2400, 1800, colors::titleBg)},
        {"lineUpBg", rect(-800, -600, 2400, 1800, colors::lineUpBg)},
        {"box", rect(0, 0, 40, 40, 0x888888)},
        {"roundel", rect(-20, -20, 40, 40, colors::musicButton)},
        {"entryNormal", rect(0, 0, 120, 240, colors::entryNormal)},
        {"entryChosen", rect(0, 0, 120, 240, colors::entryChosen)},
        {"panelBg", rect(0, 0, 800, 600, colors::panelBg)},
    };
    json girls = json::array();
    // Each entry carries its module key as its name, which is what the taps look for. The first
    // stands at x 40, the second at 190, which leaves 30 units between entries 120 wide. The
    // twelfth is at 1690, well to the right of an 800 wide screen.
    for (std::size_t i = 0; i < frame::moduleKeys.size(); ++i)
        girls.push_back(symbol(std::string(frame::moduleKeys[i]), "Entry", 40 + 150.0 * i, 180));

    // Clips with two looks hold one instance per look, limited by firstLook and lastLook: Entry
    // shows the normal colour in look 1 and the chosen one in look 2, so a picture can tell them
    // apart. The className entries have to match the names the class registry knows.
    json symbols = {
        {"Game", {{"instances", json::array({symbol("titleScreen", "TitleScreen")})}}},
        {"TitleScreen", {{"className", "TitleScreen"},
                         {"instances", json::array({shape("bg", "cover"), symbol("startButton", "StartButton", 380, 450)})}}},
        {"StartButton", {{"kind", "clip"}, {"lookCount", 2},
                         {"instances", json::array({{{"ref", "box"}, {"firstLook", 1}, {"lastLook", 1}},
                                                    {{"ref", "box"}, {"firstLook", 2}, {"lastLook", 2}, {"tint", "#000000"}}})}}},
        {"Entry", {{"kind", "clip"}, {"lookCount", 2},
                   {"instances", json::array({{{"ref", "entryNormal"}, {"firstLook", 1}, {"lastLook", 1}},
                                              {{"ref", "entryChosen"}, {"firstLook", 2}, {"lastLook", 2}}})}}},
        {"Girls", {{"instances", girls}}},
        {"Arrow", {{"kind", "button"}, {"instances", json::array({shape("", "box")})}}},
        {"Buttons", {{"instances", json::array({symbol("prev", "Arrow", 0, 0), symbol("next", "Arrow", 760, 0)})}}},
        {"Icon", {{"instances", json::array({shape("", "roundel")})}}},
        {"SoundSwitch", {{"instances", json::array({symbol("play_btn", "Icon"), symbol("pause_btn", "Icon")})}}},
        {"Background", {{"instances", json::array({shape("", "lineUpBg")})}}},
        {"LineUpScreen", {{"className", "LineUpScreen"},
                          {"instances", json::array({symbol("bg", "Background"), symbol("girls", "Girls"),
                                                     symbol("buttons", "Buttons"), symbol("soundButton", "SoundSwitch")})}}},
        {"PanelButton", {{"kind", "button"}, {"instances", json::array({shape("", "box")})}}},
        {"FacebookPanel", {{"className", "FacebookPanel"},
                           {"instances", json::array({shape("bg", "panelBg"), shape("status", "box", 20, 20),
                                                      {{"kind", "text"}, {"name", "msg"}, {"x", 200}, {"y", 200},
                                                       {"text", {{"text", "My look"}, {"width", 400}, {"height", 100},
                                                                 {"multiline", true}, {"editable", true}}}},
                                                      symbol("postButton", "PanelButton", 380, 400),
                                                      symbol("closeButton", "PanelButton", 740, 20)})}}},
    };
    return load({{"version", 1}, {"shapes", shapes}, {"symbols", symbols}}, "host-test-art.json");
}

std::shared_ptr<const runtime::ArtLibrary> moduleArt(const std::string& key)
{
    // These two modules get no homeButton2, so code that reaches for it has to cope with its
    // absence.
    const bool hasHomeButton2 = key != "imbrel" && key != "zorath";
    json shapes = {
        {"screen", rect(-800, -600, 2400, 1800, 0xFFFFFF)},
        {"endScreen", rect(0, 0, 800, 600, colors::endScreen)},
        {"button", rect(0, 0, 40, 40, colors::endButton)},
        {"music", rect(0, 0, 40, 40, colors::musicButton)},
        {"endPicture", rect(0, 0, 100, 100, colors::endPicture)},
    };
    json buttons = json::array({shape("bg", "endScreen"), symbol("toDraw", "EndPicture", 300, 150)});
    double x = 100;
    // The buttons stand 100 apart, from homeButton at x 100 to saveButton at 500, with homeButton2
    // at 600. It comes last, so skipping it leaves no gap and moves no other button.
    for (const char* name : {"homeButton", "facebookButton", "moreButton", "replayButton", "saveButton", "homeButton2"}) {
        if (std::string(name) == "homeButton2" && !hasHomeButton2)
            continue;
        buttons.push_back(symbol(name, "Btn", x, 500));
        x += 100;
    }
    // The four screens have one look each, from 2 to 5, so showing a place brings up exactly one
    // of them. The chapter screen's look 2 must agree with the chapter entry in the places of Game
    // below. The transition and the sound button are given no range of their own.
    json game = json::array({
        {{"kind", "symbol"}, {"name", "chapterScreen"}, {"ref", "ChapterArt"}, {"firstLook", 2}, {"lastLook", 2}},
        {{"kind", "symbol"}, {"name", "dressing"}, {"ref", "ChapterArt"}, {"firstLook", 3}, {"lastLook", 3}},
        {{"kind", "symbol"}, {"name", "hair"}, {"ref", "ChapterArt"}, {"firstLook", 4}, {"lastLook", 4}},
        {{"kind", "symbol"}, {"name", "makeup"}, {"ref", "Makeup"}, {"firstLook", 5}, {"lastLook", 5}},
        {{"kind", "symbol"}, {"name", "transition"}, {"ref", "Trans"}},
        {{"kind", "symbol"}, {"name", "soundButton"}, {"ref", "Sound"}, {"x", 740}, {"y", 20}},
    });
    json symbols = {
        {"GirlGameRoot", {{"className", "GirlGameRoot"}, {"instances", json::array({symbol("game", "Game")})}}},
        {"Game", {{"kind", "clip"}, {"lookCount", 5}, {"className", "GirlGame"}, {"places", {{"chapter", 2}}}, {"instances", game}}},
        {"ChapterArt", {{"instances", json::array({shape("bg", "screen"), symbol("homeButton", "Btn", 20, 20)})}}},
        {"Makeup", {{"instances", buttons}}},
        {"Btn", {{"kind", "button"}, {"instances", json::array({shape("", "button")})}}},
        {"EndPicture", {{"instances", json::array({shape("", "endPicture")})}}},
        {"MusicIcon", {{"kind", "button"}, {"instances", json::array({shape("", "music")})}}},
        {"Sound", {{"className", "playPauseButton"},
                   {"instances", json::array({symbol("playit", "MusicIcon"), symbol("pauseit", "MusicIcon")})}}},
        {"Trans", {{"kind", "clip"}, {"lookCount", 30}, {"className", "trans"}}},
    };
    return load({{"version", 1}, {"shapes", shapes}, {"symbols", symbols}}, key + "-test-art.json");
}

} // namespace host_tests
