/*
 * Builds, as JSON, the art of a small game module around the hair chapter, opens it on a headless
 * device, and gives the tests ways to tap and read the hair screen. The art builders fill one
 * shared symbol table, in which instances refer to symbols by name, and the settings' layout and
 * home action decide which panels exist. The harness loads that document, opens the module with
 * the registered classes and puts its root on the stage. A test then shows the hair place, taps
 * children by path or object, moves the clock by hand and reads back looks. The readers search the
 * current screen anew on each call, so they follow every change of place.
 */
#include "HairTestModule.h"

#include "chapters/hair/HairClasses.h"
#include "module/FrameClasses.h"
#include "module/ModuleEvents.h"
#include "module/ModuleFile.h"
#include "module/ModuleContext.h"
#include "module/ModuleOpener.h"
#include "runtime/Clip.h"
#include "support/ArtJson.h"
#include "support/FixtureModule.h"
#include "support/FrameArt.h"

#include <nlohmann/json.hpp>

#include <sstream>
#include <stdexcept>

using nlohmann::json;

namespace hair_test {

namespace {

using test_support::clip;
using test_support::container;
using test_support::onLooks;
using test_support::shapeRef;
using test_support::symbolRef;
using test_support::without;

// Centred on the origin, so a button drawn with it has its centre exactly where its instance is
// placed. The minus signs are written as text in front of the number, so half must not be
// negative.
json square(double half, const char* colour)
{
    const std::string h = std::to_string(half);
    return {{"items", json::array({{{"path", "M-" + h + " -" + h + " H" + h + " V" + h + " H-" + h + " Z"},
                                    {"fill", {{"kind", "solid"}, {"color", colour}}}}})}};
}

// The path starts at the corner (x, y) and uses absolute coordinates: the cover's rect(-800, -600,
// 2400, 1800) gives M-800 -600 H1600 V1200 H-800 Z.
json rect(double x, double y, double w, double h, const char* colour)
{
    std::ostringstream path;
    path << "M" << x << " " << y << " H" << x + w << " V" << y + h << " H" << x << " Z";
    return {{"items", json::array({{{"path", path.str()}, {"fill", {{"kind", "solid"}, {"color", colour}}}}})}};
}

// Adds the symbols of both figures to the caller's table. The garment layers are built once and
// put into both, so the slot and overlay names are the same on the hair screen and the chapter
// screen.
void addFigureSymbols(json& symbols, const HairArt& art)
{
    symbols["HairColour"] = clip(6, json::array({shapeRef("dot")}));
    // Every style look brings a colour layer of its own, drawn at the same colour look.
    json hair = json::array();
    // Each layer exists on a single style look, so a part at look 4 holds the fourth layer and
    // nothing else. colourOf relies on this when it takes the child at index 0.
    for (int look = 1; look <= 7; ++look) {
        json colour = onLooks(symbolRef("HairColour", "colour"), look, look);
        colour["look"] = art.placedColour;
        hair.push_back(colour);
    }
    symbols["HairPart"] = clip(7, hair);
    symbols["Decoy"] = clip(3, json::array({shapeRef("dot")}));
    // Look 7 has no shape: it is the look without pattern that a stored overlay number of 0 leads
    // to.
    symbols["Overlay"] = clip(7, json::array({onLooks(shapeRef("dot"), 1, 6)}));
    symbols["Part"] = clip(1, json::array({shapeRef("dot", "fill")}));
    symbols["Garment"] = clip(1, json::array({symbolRef("Part", "c")}));
    json holder = json::array();
    // Garments fill looks 1 to 8 and look 9 stays empty, so a stored number of 9 is a valid look
    // that shows no garment.
    for (int look = 1; look <= 8; ++look)
        holder.push_back(onLooks(symbolRef("Garment", "garment"), look, look));
    symbols["Holder"] = clip(9, holder);
    symbols["Mask"] = clip(9, json::array({shapeRef("dot")}));

    json outfit = json::array();
    for (const char* slot : {"bottom", "bodice", "sleeves"}) {
        outfit.push_back(symbolRef("Holder", std::string(slot) + "_holder"));
        outfit.push_back(symbolRef("Mask", std::string(slot) + "_mask"));
    }
    for (const char* overlay : {"overlay1", "overlay2", "overlay3"})
        outfit.push_back(symbolRef("Overlay", overlay));

    // The hair chapter's figure: its hair parts are cat_2 to cat_4, drawn at a style look the
    // set-up has to undo.
    json figure = json::array();
    for (const char* part : {"cat_4", "cat_3", "cat_2"}) {
        json p = symbolRef("HairPart", part);
        p["look"] = 3;
        figure.push_back(p);
    }
    for (const json& layer : outfit)
        figure.push_back(layer);
    // Placed at look 2, so finding it at look 1 after the set-up shows that it was reset along
    // with the hair parts.
    json decoy = symbolRef("Decoy", "scatter");
    decoy["look"] = 2;
    figure.push_back(decoy);
    // The name holds "cat" too, but this is a bare shape and not a clip, so code that goes by the
    // name alone meets a child without looks.
    figure.push_back(shapeRef("dot", "cat_flat"));
    symbols["HairFigure"] = container(figure);

    // The chapter screen's figure, with front, mid and back.
    json preview = json::array({symbolRef("Face", "faceMc")});
    for (const char* part : {"back", "mid", "front"})
        preview.push_back(symbolRef("HairPart", part));
    for (const json& layer : outfit)
        preview.push_back(layer);
    symbols["Face"] = container(json::array());
    symbols["PreviewFigure"] = container(preview);
}

// The look of the panel is the number of the selected category, 2 to 4; look 1 is empty. All three
// looks use the same button names, but each button exists on its own look only, so "buttons/b3_1"
// means the one of the category now showing.
json stylePanel(const HairArt& art)
{
    json panel = json::array({onLooks(shapeRef("panelCard"), 2, 4)});
    const int columns = art.grid ? 5 : 1;
    for (int n = 2; n <= 4; ++n)
        for (int row = 1; row <= 6; ++row)
            for (int column = 1; column <= columns; ++column) {
                const std::string name = "b" + std::to_string(row) + "_" + std::to_string(column);
                // Columns lie 46 apart and rows 70 apart: b2_4 sits at x = 560 + 46 * 3 = 698 and
                // y = 90 + 70 * 1 = 160.
                json b = onLooks(symbolRef("Btn", name, 560 + 46.0 * (column - 1), 90 + 70.0 * (row - 1)), n, n);
                panel.push_back(b);
            }
    return clip(4, without(panel, art.omit));
}

// Returns the screen's own symbol and adds the panel symbols it refers to into the caller's table
// on the way.
json hairScreen(const HairArt& art, json& symbols)
{
    symbols["StylePanel"] = stylePanel(art);
    json colours = json::array({shapeRef("colourCard")});
    for (int k = 1; k <= 7; ++k)
        colours.push_back(symbolRef("Btn", "c_" + std::to_string(k), 200 + 50.0 * k, 560));
    symbols["ColourPanel"] = container(colours);
    symbols["HomePanel"] = container(json::array({shapeRef("card"), symbolRef("Btn", "yes", 350, 300), symbolRef("Btn", "no", 450, 300)}));
    symbols["InfoPanel"] = container(json::array({shapeRef("card"), symbolRef("Btn", "xb", 500, 220)}));

    json screen = json::array({shapeRef("backdrop", "bg")});
    // The position and the scale of 0.92 are the start values the zoom test measures from, so
    // changing them here means changing its numbers.
    json body = symbolRef("HairFigure", "bodyMc", 116, 8);
    body["scaleX"] = body["scaleY"] = 0.92;
    body["mouseEnabled"] = false;
    screen.push_back(body);
    for (int n = 2; n <= 4; ++n)
        screen.push_back(symbolRef("CategoryButton", "but_" + std::to_string(n), 60, 200 + 100.0 * (n - 2)));
    // A button whose name holds "but_": the category scan passes over anything but clips.
    screen.push_back(symbolRef("Btn", "but_9", 60, 500));
    json styles = symbolRef("StylePanel", "buttons");
    // Placed at the front category's look but hidden, so a visible panel in a test proves that the
    // set-up showed it.
    styles["look"] = 2;
    styles["visible"] = false;
    screen.push_back(styles);
    // In the grid the column gives the colour, so that layout has no such child and find returns
    // null for it.
    if (!art.grid)
        screen.push_back(symbolRef("ColourPanel", "colorPannel"));
    screen.push_back(symbolRef("Btn", "nextButton", 740, 560));
    screen.push_back(symbolRef("Btn", "homeButton", 30, 30));
    screen.push_back(symbolRef("Btn", "infoButton", 90, 30));
    screen.push_back(symbolRef("InfoPanel", "infoPannel"));
    if (art.homePanel)
        screen.push_back(symbolRef("HomePanel", "homePannel"));
    // The class name must match one registered through gameClasses, since hair() finds the screen
    // by its C++ type.
    return clip(1, without(screen, art.omit), "HairEngine");
}

} // namespace

// Takes only the layout and the home action from the settings; the colour look, the number of
// transition steps and the empty omit set keep their defaults.
HairArt artFor(const frame::ModuleSettings& settings)
{
    HairArt art;
    art.grid = settings.hair.layout == frame::HairLayout::Grid;
    art.homePanel = settings.hair.home == frame::HomeButtonAction::Panel;
    return art;
}

// Shapes and symbols are collected in two tables and joined at the end. Names tie the parts
// together, so renaming a symbol means changing each symbolRef to it.
std::string hairModuleArtJson(const HairArt& art)
{
    json shapes;
    shapes["dot"] = rect(0, 0, 40, 40, "#ff99cc");
    shapes["centred"] = square(18, "#996699");
    shapes["cover"] = rect(-800, -600, 2400, 1800, "#cc6699");
    shapes["backdrop"] = rect(0, 0, 800, 600, "#ffeef5");
    shapes["card"] = rect(300, 200, 240, 160, "#ffffff");
    shapes["panelCard"] = rect(530, 60, 240, 420, "#fff0f8");
    shapes["colourCard"] = rect(220, 535, 380, 50, "#fff8f0");

    json symbols;
    addFigureSymbols(symbols, art);
    symbols["Btn"] = {{"kind", "button"}, {"instances", json::array({shapeRef("centred")})}};
    symbols["CategoryButton"] = clip(2, json::array({shapeRef("centred")}));
    symbols["Door"] = clip(3, json::array({shapeRef("centred")}));
    symbols["Panel"] = container(json::array({shapeRef("card", "bg"), symbolRef("Btn", "xb", 500, 220)}));
    // hairScreen inserts further symbols into the table this result is stored in. That is sound
    // because a default nlohmann object is a std::map, where an insertion leaves references to
    // other entries valid.
    symbols["HairEngine"] = hairScreen(art, symbols);

    json chapter = json::array({shapeRef("backdrop", "bg")});
    for (int door = 1; door <= 3; ++door)
        chapter.push_back(symbolRef("Door", "door_" + std::to_string(door), 150.0 * door, 120));
    chapter.push_back(shapeRef("dot", "initialBody", 400, 300));
    chapter.push_back(symbolRef("PreviewFigure", "bodyMc", 500, 300));
    chapter.push_back(symbolRef("Btn", "infoButton", 700, 50));
    chapter.push_back(symbolRef("Btn", "homeButton", 30, 30));
    chapter.push_back(symbolRef("Panel", "doorPannel"));
    chapter.push_back(symbolRef("Panel", "infoPannel"));
    symbols["ChapterScreen"] = container(chapter, "ChapterScreen");

    // The cover lets taps through, so that a tap under it reaches the screen it covers.
    json cover = shapeRef("cover");
    cover["mouseEnabled"] = false;
    symbols["Transition"] = test_support::transition(cover, art.transitionSteps);
    symbols["SoundButton"] = container(json::array({symbolRef("Btn", "playit", 760, 30), symbolRef("Btn", "pauseit", 760, 30)}),
                                       "playPauseButton");
    symbols["Place"] = container(json::array({shapeRef("backdrop", "bg")}));

    // The dressing and make-up places are only a backdrop: enough to be shown in place of another
    // screen, with no behaviour of their own.
    json game = test_support::gamePlaces(symbolRef("Place", "dressingScreen"), symbolRef("HairEngine"), symbolRef("Place", "makeup"));
    game.push_back(symbolRef("SoundButton", "soundButton"));
    // Added after the places and the sound button, so the cover lies over them.
    game.push_back(symbolRef("Transition", "transition"));
    symbols["GirlGame"] = test_support::girlGame(game);
    symbols["GirlGameRoot"] = test_support::girlGameRoot();
    return test_support::artDocument(shapes, symbols);
}

// Each call makes a new registry, so no two harnesses share one.
std::shared_ptr<runtime::ClassRegistry> gameClasses()
{
    auto classes = std::make_shared<runtime::ClassRegistry>();
    frame::registerClasses(*classes);
    chapters::registerHairClasses(*classes);
    return classes;
}

HairHarness::HairHarness(const std::string& key) : HairHarness(settingsFor(key), artFor(settingsFor(key))) {}

// The members, the class registry among them, are already initialised by their declarations when
// this body runs; what is left is to make the art, open the module and show it.
HairHarness::HairHarness(const frame::ModuleSettings& settings, const HairArt& art)
{
    // Filled in before build is handed to openModule, under the same key as the settings the
    // module is opened with.
    build.moduleLinks[settings.key] = {"1001", "1001_" + settings.key};
    std::shared_ptr<const runtime::ArtLibrary> fixtureArt = test_support::loadFixtureArt(hairModuleArtJson(art), "hair-fixture.json");
    root = frame::openModule(test_support::fixtureModuleFile(settings, fixtureArt),
                             {device.music, device.activity, device.browser, device.application, build, flags}, classes);
    // A module that does not open stops the test here, before game() could dereference a null
    // root.
    if (!root)
        throw std::runtime_error("fixture module does not open");
    stage.root()->addChild(root);
}

// Sets both the chapter's flag and the progress entry, whose index is the door number. A chapter
// screen that is already standing is not rebuilt here, so a test that wants to tap door 2 shows
// the chapter anew afterwards.
void HairHarness::finishDressing()
{
    game().data().dressingPlayed = true;
    game().progressArray()[2] = 1;
}

// Marks the dressing chapter as done on every call, then shows the place directly, without the
// covering transition. The result is null if no hair screen came up.
std::shared_ptr<chapters::HairEngine> HairHarness::openHair()
{
    finishDressing();
    game().showPlace(frame::places::Hair);
    return hair();
}

std::shared_ptr<chapters::HairEngine> HairHarness::hair() const { return test_support::firstChildOf<chapters::HairEngine>(game()); }

std::shared_ptr<frame::ChapterScreen> HairHarness::chapterScreen() const { return test_support::firstChildOf<frame::ChapterScreen>(game()); }

// The extra half step puts the end of the wait clearly between two steps, so rounding cannot leave
// it just short of step 27. At 25 steps a second, for example, step 27 falls at 1.08 s and the
// wait is 1.1 s.
double HairHarness::untilCovered() const { return 27.5 / root->context()->behaviour().displayRate; }

void HairHarness::tap(const runtime::DisplayObject& object) { test_support::tapCentre(stage, object); }

// Null both when another place is showing and when the hair screen has no child at that path.
runtime::DisplayObjectPtr HairHarness::find(const std::string& hairPath) const
{
    std::shared_ptr<chapters::HairEngine> screen = hair();
    return screen ? screen->find(hairPath) : nullptr;
}

void HairHarness::tap(const std::string& hairPath)
{
    runtime::DisplayObjectPtr object = find(hairPath);
    // Throws instead of doing nothing, because a mistyped path would otherwise let a test that
    // expects no change pass.
    if (!object)
        throw std::runtime_error("no " + hairPath + " on the hair screen");
    tap(*object);
}

// Also -1 for an object that is not a clip, such as a button. Looks count from 1, so -1 cannot be
// mistaken for one.
int HairHarness::look(const std::string& hairPath) const
{
    auto clip = std::dynamic_pointer_cast<runtime::Clip>(find(hairPath));
    return clip ? clip->currentLook() : -1;
}

int HairHarness::styleOf(int category) const { return look("bodyMc/cat_" + std::to_string(category)); }

// The colour look belongs to the layer inside the part, and another style brings another layer, so
// the child is fetched afresh on each call. With the default art, a part newly brought to style 4
// reads 6 until a colour is applied.
int HairHarness::colourOf(int category) const
{
    auto part = std::dynamic_pointer_cast<runtime::Clip>(find("bodyMc/cat_" + std::to_string(category)));
    auto colour = part ? std::dynamic_pointer_cast<runtime::Clip>(part->childAt(0)) : nullptr;
    return colour ? colour->currentLook() : -1;
}

} // namespace hair_test
