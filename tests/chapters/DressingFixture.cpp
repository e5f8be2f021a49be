/*
 * Builds the art of a small module as JSON and drives that module on a stage for the dressing
 * tests. moduleArtJson gathers shapes and symbols into one document, moduleArt loads it, and
 * Harness opens a module with it and puts its root on the stage. From there enterDressing walks
 * through door 1, and the tap and look helpers reach objects by the instance names given in the
 * art, so a name changed in one place must change in the other. open or openGenerated has to come
 * first, because the helpers read root without checking it.
 */
#include "DressingFixture.h"

#include "chapters/ChapterClasses.h"
#include "module/CoveringTransition.h"
#include "module/FrameClasses.h"
#include "module/InstallLayout.h"
#include "module/ModuleContext.h"
#include "module/ModuleFile.h"
#include "module/ModuleKeys.h"
#include "module/ModuleOpener.h"
#include "runtime/Shape.h"
#include "support/ArtJson.h"
#include "support/FixtureModule.h"
#include "support/FrameArt.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <stdexcept>

using nlohmann::json;

namespace dressing_fixture {

namespace {

using test_support::clip;
using test_support::container;
using test_support::deaf;
using test_support::onLooks;
using test_support::shapeRef;
using test_support::symbolRef;

json rect(double w, double h, const std::string& colour)
{
    return {{"items", json::array({{{"path", "M0 0 H" + std::to_string(w) + " V" + std::to_string(h) + " H0 Z"},
                                    {"fill", {{"kind", "solid"}, {"color", colour}}}}})}};
}

json shapes()
{
    json s;
    s["dot"] = rect(40, 40, "#ff99cc");
    s["cloth"] = rect(40, 40, "#cc3366");
    s["corner"] = rect(4, 4, "#220011"); // a part's detail, away from its scan row
    // Black to white across 40 units: every column of a row differs from the one before.
    s["ramp"] = {{"items", json::array({{{"path", "M0 0 H40 V40 H0 Z"},
                                         {"fill", {{"kind", "linear"}, {"from", {0, 0}}, {"to", {40, 0}},
                                                   {"stops", json::array({{{"ratio", 0}, {"color", "#000000"}},
                                                                          {{"ratio", 255}, {"color", "#ffffff"}}})}}}}})}};
    // One flat colour over the whole area, so a test gets the same colour from whichever inside
    // point it picks.
    s["cpArt"] = rect(150, 90, "#336699");
    s["card"] = rect(320, 200, "#fff0f8");
    s["backdrop"] = rect(800, 600, "#ffeef5");
    // The transition's art covers only a corner, so the screen beneath stays in reach.
    s["cover"] = rect(10, 10, "#cc6699");
    return s;
}

// The symbols every figure of the module shares, numbered alike.
void figureSymbols(json& symbols)
{
    symbols["Btn"] = {{"kind", "button"}, {"instances", json::array({shapeRef("dot")})}};
    // The cloth must stay the first child: partColourIn reads the tint of childAt(0).
    symbols["Part"] = clip(1, json::array({shapeRef("cloth", "cloth"), shapeRef("corner", "detail")}));
    symbols["FailingPart"] = clip(1, json::array({shapeRef("ramp", "cloth"), shapeRef("corner", "detail")}));
    symbols["Trim"] = clip(1, json::array({shapeRef("dot")}));
    // Order matters here. c_b is the last colourable clip and so the expected target, while c_flat
    // follows it as a plain shape to show that the name alone does not make a part colourable. The
    // 45-unit steps keep the 40-unit squares apart, so a tap on the centre of one cannot land on
    // another.
    symbols["GarmentTwo"] = clip(1, json::array({symbolRef("Part", "c_a"), symbolRef("Trim", "trim", 0, 45), symbolRef("Part", "c_b", 45, 0),
                                                 shapeRef("dot", "c_flat", 90, 0)}));
    symbols["GarmentOne"] = clip(1, json::array({symbolRef("Part", "c")}));
    symbols["GarmentFailing"] = clip(1, json::array({symbolRef("FailingPart", "c")}));
    symbols["GarmentPlain"] = clip(1, json::array({symbolRef("Trim", "trim")}));
    json tiny = symbolRef("Part", "c_tiny", 60, 0);
    tiny["scaleX"] = 0.01; // under one unit wide: no picture can be made of it
    symbols["GarmentTiny"] = clip(1, json::array({tiny, symbolRef("Part", "c")}));

    // Garment n is entry n - 1 and shows on look n: 1 has two colourable parts, 3 fails the scan,
    // 4 has none and 5 starts with the tiny one. The rest are plain fillers that make up the
    // eight.
    const char* bodice[] = {"GarmentTwo", "GarmentOne", "GarmentFailing", "GarmentPlain", "GarmentTiny", "GarmentOne", "GarmentOne", "GarmentOne"};
    json bodiceLooks = json::array(), looks = json::array();
    for (int n = 1; n <= 8; ++n) {
        bodiceLooks.push_back(onLooks(symbolRef(bodice[n - 1], "garment"), n, n));
        looks.push_back(onLooks(symbolRef("GarmentOne", "garment"), n, n));
    }
    // Looks 1 to 8 each hold a single garment, which lets partIn take the holder's first child.
    // Look 9 has none and stands for nothing worn.
    symbols["BodiceHolder"] = clip(9, bodiceLooks);
    symbols["Holder"] = clip(9, looks);
    symbols["Mask"] = clip(9, json::array({onLooks(shapeRef("dot"), 1, 8)}));
    // Six patterns, then look 7 left empty for no pattern.
    symbols["Overlay"] = clip(7, json::array({onLooks(shapeRef("dot"), 1, 6)}));
    symbols["HairColour"] = clip(6, json::array({shapeRef("dot")}));
    json hair = json::array();
    // Each style has its own inner clip named colour, so the style is the look of the outer clip
    // and the hair colour the look of the inner one.
    for (int look = 1; look <= 7; ++look)
        hair.push_back(onLooks(symbolRef("HairColour", "colour"), look, look));
    symbols["HairPart"] = clip(7, hair);
    symbols["Shade"] = clip(7, json::array({onLooks(shapeRef("dot"), 1, 6)}));
    json face = json::array();
    for (int k = 2; k <= 7; ++k)
        face.push_back(symbolRef("Shade", "cat_" + std::to_string(k)));
    symbols["Face"] = container(face);
}

// The layers of a figure, where `at` places them: the same on the chapter screen and the
// dressing screen.
void addFigure(json& into, double dx, double dy)
{
    into.push_back(deaf(symbolRef("HairPart", "back", dx + 350, dy + 20)));
    // This order sets the overlay numbers: bottom 1, bodice 2, sleeves 3. The tabs count
    // differently, with bodice 1 and bottom 2, so a tab number must not be used as an overlay
    // number.
    const struct {
        const char* word;
        const char* holder;
        double x, y;
    } slots[] = {{"bottom", "Holder", 250, 300}, {"bodice", "BodiceHolder", 250, 150}, {"sleeves", "Holder", 100, 150}};
    int overlay = 1;
    for (const auto& s : slots) {
        into.push_back(symbolRef(s.holder, std::string(s.word) + "_holder", dx + s.x, dy + s.y));
        // The mask lies on the same spot as its holder and above it, so it must be deaf or it
        // would catch the taps meant for the garment.
        into.push_back(deaf(symbolRef("Mask", std::string(s.word) + "_mask", dx + s.x, dy + s.y)));
        into.push_back(symbolRef("Overlay", "overlay" + std::to_string(overlay++), dx + s.x, dy + s.y));
    }
    into.push_back(deaf(symbolRef("Face", "faceMc", dx + 400, dy + 20)));
    into.push_back(deaf(symbolRef("HairPart", "mid", dx + 350, dy + 70)));
    into.push_back(deaf(symbolRef("HairPart", "front", dx + 350, dy + 120)));
}

json dressingScreen(const ArtOptions& options, json& symbols)
{
    symbols["Tab"] = clip(2, json::array({shapeRef("dot")}));
    json strip = json::array();
    const char* words[] = {"bodice", "bottom", "sleeves"};
    for (int t = 1; t <= 3; ++t)
        for (int n = 1; n <= 8; ++n) {
            // Three rows to a page, pages 200 units apart. Garment 5 gets page 1 and row 1, so it
            // sits at x 205, y 64. A button is on the strip only at its own tab's look, hence the
            // need to select the tab before tapping a garment.
            int page = (n - 1) / 3, row = (n - 1) % 3;
            strip.push_back(onLooks(symbolRef("Btn", std::string(words[t - 1]) + "_" + std::to_string(n), 5 + 200.0 * page, 4 + 60.0 * row), t, t));
        }
    symbols["Strip"] = clip(3, strip);
    json patterns = json::array({shapeRef("card", "bg")});
    // Two rows of three: b4 starts the second row at x 10, y 60 and b6 ends it at x 110, y 60.
    for (int n = 1; n <= 6; ++n)
        patterns.push_back(symbolRef("Btn", "b" + std::to_string(n), 10 + 50.0 * ((n - 1) % 3), 10 + 50.0 * ((n - 1) / 3)));
    symbols["PatternPanel"] = container(patterns);
    json area = symbolRef("Area", "cp", 30, 52);
    // Both axes scale alike, and moveOverArea takes points in the area's own units, so tests can
    // use the same points at another cpScale.
    area["scaleX"] = area["scaleY"] = options.cpScale;
    symbols["Area"] = container(json::array({shapeRef("cpArt")}));
    symbols["Picker"] = container(json::array({shapeRef("card", "bg"), symbolRef("Btn", "closeP", 280, 4), area}));
    symbols["Panel"] = container(json::array({shapeRef("dot", "bg"), symbolRef("Btn", "xb", 50, 0)}));
    symbols["HomePanel"] = container(json::array({shapeRef("dot", "bg"), symbolRef("Btn", "yes", 0, 50), symbolRef("Btn", "no", 50, 50)}));

    // Later entries lie on top, so the backdrop goes in first and the panels last.
    json screen = json::array({shapeRef("backdrop", "bg"), deaf(symbolRef("Trim", "maskMc", 700, 560))});
    addFigure(screen, 0, 0);
    for (int t = 1; t <= 3; ++t)
        screen.push_back(symbolRef("Tab", std::string(words[t - 1]) + "_" + std::to_string(t), 598 + 70.0 * (t - 1), 92));
    screen.push_back(symbolRef("Strip", "cat_buttons", stripX, stripY));
    screen.push_back(deaf(shapeRef("dot", "scrollButton", markerX, markerY)));
    screen.push_back(symbolRef("Btn", "prevB", 606, 520));
    screen.push_back(symbolRef("Btn", "nextB", 744, 520));
    json next = symbolRef("Btn", "nextButton", 500, 20);
    next["visible"] = options.nextPlacedVisible;
    screen.push_back(next);
    screen.push_back(symbolRef("Btn", "homeButton", 20, 20));
    screen.push_back(symbolRef("Btn", "infoButton", 80, 20));
    screen.push_back(shapeRef("dot", "logoBtn", 200, 20));
    // Both sliding panels begin out of sight: this one at y 610, below the 600-unit backdrop, and
    // the picker at x -336, where its 320-unit card ends at -16.
    screen.push_back(symbolRef("PatternPanel", "overlay_Mc", patternPanelX, 610));
    screen.push_back(symbolRef("Picker", "pickerMc", -336, 396.25));
    screen.push_back(symbolRef("Panel", "infoPannel", 300, 250));
    if (options.homePanel)
        screen.push_back(symbolRef("HomePanel", "homePannel", 400, 250));
    return container(screen, "DressingEngine");
}

std::string moduleArtJson(const ArtOptions& options)
{
    json symbols;
    figureSymbols(symbols);
    symbols["Door"] = clip(3, json::array({shapeRef("dot")}));
    symbols["ChapterPanel"] = container(json::array({shapeRef("dot", "bg"), symbolRef("Btn", "xb", 50, 0)}));
    json figure = json::array();
    addFigure(figure, 0, 0);
    symbols["Figure"] = container(figure);
    json chapter = json::array({shapeRef("backdrop", "bg")});
    for (int door = 1; door <= 3; ++door)
        chapter.push_back(symbolRef("Door", "door_" + std::to_string(door), 500 + 60.0 * door, 100));
    chapter.push_back(shapeRef("dot", "initialBody", 100, 100));
    chapter.push_back(deaf(symbolRef("Figure", "bodyMc")));
    chapter.push_back(symbolRef("Btn", "infoButton", 700, 50));
    chapter.push_back(symbolRef("Btn", "homeButton", 20, 20));
    chapter.push_back(symbolRef("ChapterPanel", "doorPannel", 300, 400));
    chapter.push_back(symbolRef("ChapterPanel", "infoPannel", 100, 400));
    symbols["ChapterScreen"] = container(chapter, "ChapterScreen");
    // The right side runs first and adds its own symbols to the same table; the finished screen is
    // stored afterwards.
    symbols["DressingEngine"] = dressingScreen(options, symbols);

    // The 10 by 10 cover fills just the bottom right corner of the 800 by 600 screen.
    // passTransition counts on the 30 given here, so the two must change together.
    symbols["Transition"] = test_support::transition(shapeRef("cover", "", 790, 590), 30);
    symbols["SoundButton"] = test_support::soundButton();
    symbols["Place"] = container(json::array({shapeRef("backdrop", "bg")}));
    json game = test_support::gamePlaces(symbolRef("DressingEngine"), symbolRef("Place", "hairScreen"), symbolRef("Place", "makeup"));
    game.push_back(symbolRef("SoundButton", "soundButton", 752, 46));
    game.push_back(deaf(symbolRef("Transition", "transition")));
    symbols["GirlGame"] = test_support::girlGame(game);
    symbols["GirlGameRoot"] = test_support::girlGameRoot();
    return test_support::artDocument(shapes(), symbols);
}

std::string gamesFolder() { return (std::filesystem::path(GG_BINARY_DIR) / "install" / frame::installGamesFolder).string(); }

} // namespace

std::shared_ptr<const runtime::ArtLibrary> moduleArt(const ArtOptions& options)
{
    return test_support::loadFixtureArt(moduleArtJson(options), "dressing-fixture.json");
}

// Classes are registered before a module can be opened, and both opening methods share this
// registry. Each known module key gets the same pair of links, so a test may open under whichever
// key it needs.
Harness::Harness() : classes(std::make_shared<runtime::ClassRegistry>())
{
    frame::registerClasses(*classes);
    chapters::registerClasses(*classes);
    for (std::string_view key : frame::moduleKeys)
        build.moduleLinks[std::string(key)] = {"1001", "1001_tests"};
}

frame::ModuleServices Harness::services() { return {device.music, device.activity, device.browser, device.application, build, flags}; }

void Harness::open(const std::string& key, const ArtOptions& art)
{
    std::shared_ptr<frame::ModuleFile> file = test_support::fixtureModuleFile(settingsFor(key), moduleArt(art));
    // The key is set before openModule runs, so the module opens under the same key that its
    // settings were made for.
    file->key = key;
    root = frame::openModule(file, services(), classes);
    if (!root)
        throw std::runtime_error("the fixture module does not open");
    stage.root()->addChild(root);
}

// Returns false when the module's folder is not in the build tree, which lets a caller tell an
// absent module from a broken one. A folder that is there but does not load or open throws
// instead.
bool Harness::openGenerated(const std::string& key)
{
    if (!std::filesystem::exists(std::filesystem::path(gamesFolder()) / key))
        return false;
    frame::ModuleLoadResult loaded = frame::loadModuleFile(gamesFolder(), key);
    if (!loaded)
        throw std::runtime_error("module " + key + " does not load: " + loaded.error);
    root = frame::openModule(loaded.module, services(), classes);
    if (!root)
        throw std::runtime_error("module " + key + " does not open");
    stage.root()->addChild(root);
    return true;
}

frame::GirlGame& Harness::game() const { return *root->game(); }

int Harness::place() const { return game().currentPlace(); }

// Looked up anew at each call, so it follows the game from place to place and gives null while no
// dressing screen is there.
std::shared_ptr<chapters::DressingEngine> Harness::screen() const { return test_support::firstChildOf<chapters::DressingEngine>(game()); }

double Harness::displayRate() const { return root->context() ? root->context()->behaviour().displayRate : 24; }

// Thirty looks are 29 steps apart from first to last; at the fallback rate of 24 that is about
// 1.21 seconds.
void Harness::passTransition() { stage.advance(29.0 / displayRate()); }

std::shared_ptr<chapters::DressingEngine> Harness::enterDressing()
{
    runtime::DisplayObjectPtr door = root->game()->find("door_1");
    // The door may hang directly in the game or one level down, on a chapter screen among the
    // game's children, so both places are tried.
    if (!door) {
        for (const runtime::DisplayObjectPtr& child : game().children())
            if (auto c = std::dynamic_pointer_cast<runtime::Container>(child); c && c->child("door_1"))
                door = c->child("door_1");
    }
    if (!door)
        throw std::runtime_error("no door 1 on the chapter screen");
    tap(*door);
    // The second lets the door's own action start the transition, and passTransition then carries
    // it to its last look. A screen read earlier could still be the chapter's.
    stage.advance(1.0);
    passTransition();
    // The transition plays on to its end and lets taps through again.
    while (game().transition() && game().transition()->isRunning())
        stage.advance(1.0 / displayRate());
    return screen();
}

void Harness::tap(const runtime::DisplayObject& object) { test_support::tapCentre(stage, object); }

// Paths start at the dressing screen, so this form works only after enterDressing. A missing
// object throws here with its path in the message.
void Harness::tap(const std::string& slashPath)
{
    runtime::DisplayObjectPtr object = child(slashPath);
    if (!object)
        throw std::runtime_error("nothing to tap at " + slashPath);
    tap(*object);
}

void Harness::tapGarment(const std::string& category, int garment)
{
    tap("cat_buttons/" + category + "_" + std::to_string(garment));
}

void Harness::tapTab(int tab)
{
    // The tab, from 1 to 3, picks the word and also ends the name: tab 2 becomes bottom_2, as
    // dressingScreen names it.
    const char* words[] = {"bodice", "bottom", "sleeves"};
    tap(std::string(words[tab - 1]) + "_" + std::to_string(tab));
}

void Harness::moveOverArea(runtime::Point local)
{
    runtime::DisplayObjectPtr cp = child("pickerMc/cp");
    if (!cp)
        throw std::runtime_error("no colour area");
    // Converting from the area's own units takes in its scale and where the picker is at that
    // moment, so let the slide finish before calling this.
    stage.pointerMove(cp->localToGlobal(local));
}

std::shared_ptr<runtime::DisplayObject> Harness::child(const std::string& slashPath) const
{
    std::shared_ptr<chapters::DressingEngine> s = screen();
    return s ? s->find(slashPath) : nullptr;
}

std::shared_ptr<runtime::Clip> Harness::clip(const std::string& slashPath) const
{
    return std::dynamic_pointer_cast<runtime::Clip>(child(slashPath));
}

// Looks count from 1, so -1 cannot be mistaken for one; it means that the path leads to nothing or
// to something that is not a clip.
int Harness::look(const std::string& slashPath) const
{
    std::shared_ptr<runtime::Clip> c = clip(slashPath);
    return c ? c->currentLook() : -1;
}

// Goes from the holder to the garment it shows now and then to the named part. A step that finds
// nothing, or an object of another type such as the plain shape c_flat, ends in null.
std::shared_ptr<runtime::Clip> partIn(const runtime::Container& figure, const std::string& holder, const std::string& partName)
{
    auto h = std::dynamic_pointer_cast<runtime::Clip>(figure.find(holder));
    auto garment = h ? std::dynamic_pointer_cast<runtime::Container>(h->childAt(0)) : nullptr;
    return garment ? std::dynamic_pointer_cast<runtime::Clip>(garment->child(partName)) : nullptr;
}

// The tint is read from the cloth inside the part, not from the part itself. nullopt stands both
// for a part that is not there and for one without a tint, so a test that must tell them apart
// should check partIn too.
std::optional<runtime::ColorTint> partColourIn(const runtime::Container& figure, const std::string& holder, const std::string& partName)
{
    std::shared_ptr<runtime::Clip> p = partIn(figure, holder, partName);
    if (!p || !p->childAt(0))
        return std::nullopt;
    return p->childAt(0)->tint();
}

std::shared_ptr<runtime::Clip> Harness::part(const std::string& holder, const std::string& partName) const
{
    std::shared_ptr<chapters::DressingEngine> s = screen();
    return s ? partIn(*s, holder, partName) : nullptr;
}

std::optional<runtime::ColorTint> Harness::partColour(const std::string& holder, const std::string& partName) const
{
    // The local pointer keeps the screen alive while partColourIn works on a reference to it.
    std::shared_ptr<chapters::DressingEngine> s = screen();
    return s ? partColourIn(*s, holder, partName) : std::nullopt;
}

} // namespace dressing_fixture
