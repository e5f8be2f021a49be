/*
 * Builds a small module's art as JSON and drives the opened game the way a player would, for the
 * make-up tests. moduleArt assembles shapes and symbols into one library, with ArtOptions deciding
 * which optional parts exist. Harness registers the classes, opens a module with that art and puts
 * its root on a stage; until open has succeeded there is no game to ask. Tests then store a look,
 * enter make-up, tap by slash path and read back looks, visibility and recorded events. Shapes
 * have fixed places and colours, so a test can work out which pixel shows which layer.
 */
#include "MakeUpFixture.h"

#include "chapters/makeup/MakeUpClasses.h"
#include "module/ChapterScreen.h"
#include "module/FrameClasses.h"
#include "module/ModuleEvents.h"
#include "module/ModuleFile.h"
#include "module/ModuleKeys.h"
#include "module/ModuleOpener.h"
#include "support/ArtJson.h"
#include "support/FixtureModule.h"
#include "support/FrameArt.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <sstream>
#include <stdexcept>

using nlohmann::json;

namespace makeup_fixture {

namespace {

using test_support::clip;
using test_support::container;
using test_support::onLooks;
using test_support::shapeRef;
using test_support::symbolRef;

std::string hex(std::uint32_t rgb)
{
    // Eight characters hold the hash sign, six digits and the terminator; the mask below drops
    // anything above 24 bits, so the text cannot grow longer.
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(rgb & 0xffffff));
    return text;
}

json rectShape(double x, double y, double w, double h, std::uint32_t rgb)
{
    std::ostringstream path;
    // H and V take absolute coordinates, hence the sums: a 30 by 30 square at (20, 20) becomes
    // "M20 20 H50 V50 H20 Z".
    path << "M" << x << " " << y << " H" << x + w << " V" << y + h << " H" << x << " Z";
    return {{"items", json::array({{{"path", path.str()}, {"fill", {{"kind", "solid"}, {"color", hex(rgb)}}}}})}};
}

// The layers every figure of a module has, drawn small in the figure's lower right corner.
void addOutfitAndHair(json& symbols, json& figure)
{
    // Both the make-up and the chapter figure come through here, so these symbols are written
    // twice with the same content. Only the instances pushed into the given figure differ.
    symbols["HairColour"] = clip(6, json::array({shapeRef("tiny")}));
    json hair = json::array();
    // Each look of a hair part holds its own "colour" child, so a colour set on one look's child
    // is not on the next look's.
    for (int look = 1; look <= 7; ++look)
        hair.push_back(onLooks(symbolRef("HairColour", "colour"), look, look));
    symbols["HairPart"] = clip(7, hair);
    // Seven looks with art on six: look 7 is an empty overlay, the one storeOutfitAndHair picks
    // for the third.
    symbols["Overlay"] = clip(7, json::array({onLooks(shapeRef("tiny"), 1, 6)}));
    symbols["Part"] = clip(1, json::array({shapeRef("tiny", "fill")}));
    symbols["Garment"] = clip(1, json::array({symbolRef("Part", "c")}));
    json holder = json::array();
    // Garments sit on looks 1 to 8 of nine, which leaves look 9 as a holder with nothing in it.
    for (int look = 1; look <= 8; ++look)
        holder.push_back(onLooks(symbolRef("Garment", "garment"), look, look));
    symbols["Holder"] = clip(9, holder);
    symbols["Mask"] = clip(9, json::array({shapeRef("tiny")}));
    for (const char* part : {"back", "mid", "front"})
        figure.push_back(symbolRef("HairPart", part));
    for (const char* slot : {"bottom", "bodice", "sleeves"}) {
        figure.push_back(symbolRef("Holder", std::string(slot) + "_holder"));
        figure.push_back(symbolRef("Mask", std::string(slot) + "_mask"));
    }
    for (const char* overlay : {"overlay1", "overlay2", "overlay3"})
        figure.push_back(symbolRef("Overlay", overlay));
}

json makeUpLayers(json& shapes, json& symbols)
{
    // Each category becomes a clip whose looks 1 to 6 are its shades and whose look 7 is blank,
    // the look a layer without make-up shows. The symbols stay in the shared table because the
    // chapter screen's face refers to them by name.
    json layers = json::array();
    for (int k = 2; k <= 7; ++k) {
        json looks = json::array();
        for (int j = 1; j <= 6; ++j) {
            const std::string shape = "shade_" + std::to_string(k) + "_" + std::to_string(j);
            // Categories stand 40 apart and are 30 wide, so they never overlap: category 2 covers
            // x 20 to 50 and category 4 covers 100 to 130. A pixel at (35, 35) or (115, 35)
            // therefore belongs to one layer alone.
            shapes[shape] = rectShape(20 + 40 * (k - 2), 20, 30, 30, shadeColour(k, j));
            looks.push_back(onLooks(shapeRef(shape), j, j));
        }
        const std::string symbol = "Shade" + std::to_string(k);
        symbols[symbol] = clip(7, looks);
        json layer = symbolRef(symbol, "cat_" + std::to_string(k));
        // Three different opacities in the art, transparent, half and full, let a test tell the
        // placed opacity from one that taps have set.
        layer["alpha"] = k == 2 ? 0.0 : k == 3 ? 0.5 : 1.0;
        layers.push_back(layer);
    }
    return layers;
}

json makeUpScreen(const ArtOptions& options, json& shapes, json& symbols)
{
    shapes["body"] = rectShape(0, 0, options.figureWidth, 600, 0xffccdd);
    // The square at -60 makes the figure's bounds start left of its origin. Together with the
    // zone's right edge at 350 that gives the 410 units of width the picture tests count on, while
    // the skin is narrower than that.
    json figure = json::array({shapeRef("body", "skin"), shapeRef("blueSquare", "leftBit", -60, 0)});
    addOutfitAndHair(symbols, figure);
    for (json& layer : makeUpLayers(shapes, symbols))
        figure.push_back(layer);
    symbols["CatBtn"] = {{"kind", "button"}, {"lookCount", 3}, {"instances", json::array({shapeRef("tiny")})}};
    figure.push_back(symbolRef("CatBtn", "cat_button")); // a button: the figure's scan passes it by
    // The child's name has the same prefix as the real layers, so a scan that went deeper than the
    // figure's direct children would pick it up.
    symbols["Band"] = container(json::array({symbolRef("Shade2", "cat_deep")}));
    figure.push_back(symbolRef("Band", "band", 0, 200));  // its own children are not scanned
    symbols["Zone"] = clip(1, json::array({shapeRef("zoneArea")}));
    figure.push_back(symbolRef("Zone", "zone"));
    symbols["MakeUpFigure"] = clip(1, figure);

    // Look 1 carries the close button alone; looks 2 to 7 add six shade buttons each. The buttons
    // reuse the names b1 to b6 on every look, so a path such as "buttons/b3" means the button of
    // the category on show.
    json panel = json::array({onLooks(symbolRef("Btn", "xb", 700, 20), 1, 7)});
    for (int k = 2; k <= 7; ++k)
        for (int j = 1; j <= 6; ++j)
            panel.push_back(onLooks(symbolRef("Btn", "b" + std::to_string(j), 720, 60 + 70.0 * (j - 1)), k, k));
    symbols["OptionPanel"] = clip(7, panel);

    // Look 1 is a bare pointer; the looks for categories 2 to 7 each have their own "m" tip, a
    // clip with as many looks as a category has shades.
    json cursor = json::array({onLooks(shapeRef("dot"), 1, 1)});
    symbols["Tip"] = clip(6, json::array({shapeRef("tiny")}));
    for (int k = 2; k <= 7; ++k) {
        cursor.push_back(onLooks(shapeRef("dot"), k, k));
        cursor.push_back(onLooks(symbolRef("Tip", "m"), k, k));
    }
    symbols["ToolCursor"] = clip(7, cursor);

    symbols["Art"] = clip(1, json::array({shapeRef("dot")}));
    // The unnamed dot keeps the placeholder from being the last child. Before a picture is added
    // the last child is this plain shape, which the tests' cast to a picture turns into null.
    symbols["ToDraw"] = container(json::array({shapeRef("dot", "placeholder"), shapeRef("dot", "", 100, 100)}));
    symbols["End2"] = clip(1, json::array({symbolRef("ToDraw", "toDraw", 300, 50)}));
    symbols["YesNo"] = container(json::array({shapeRef("dot", "bg"), symbolRef("Btn", "yes"), symbolRef("Btn", "no", 60, 0)}));

    json screen = json::array({shapeRef("backdrop", "bg"), symbolRef("Art", "end1", 10, 10)});
    json body = symbolRef("MakeUpFigure", "bodyMc", 250, 0);
    // The placed scale differs from the 0.73 of the end pose, so a test of that pose cannot pass
    // on a figure that was never moved.
    body["scaleX"] = body["scaleY"] = 0.9;
    screen.push_back(body);
    screen.push_back(symbolRef("Art", "frame", 760, 560));
    for (int k = 2; k <= 7; ++k)
        screen.push_back(symbolRef("Btn", "but_" + std::to_string(k), 20, 60 + 70.0 * (k - 2)));
    screen.push_back(symbolRef("Art", "but_5_extra", 80, 300)); // a clip: the category scan passes it by
    screen.push_back(symbolRef("OptionPanel", "buttons"));
    screen.push_back(symbolRef("Btn", "doneButton", 700, 540));
    screen.push_back(symbolRef("Btn", "infoButton", 640, 540));
    json home = symbolRef("Btn", "homeButton", 20, 540);
    home["visible"] = options.homeButtonPlacedVisible;
    screen.push_back(home);
    screen.push_back(symbolRef("Btn", "printButton", 580, 540));
    json end2 = symbolRef("End2", "end2");
    end2["mouseEnabled"] = false; // as the modules' art: the picture lies under the buttons' taps
    screen.push_back(end2);
    // A part left out here has no object at all, which differs from one placed invisible: a path
    // to it finds nothing, and tapping it throws.
    if (options.end3)
        screen.push_back(symbolRef("Art", "end3", 480, 560));
    screen.push_back(symbolRef("Btn", "moreButton", 100, 460));
    screen.push_back(symbolRef("Btn", "saveButton", 160, 460));
    screen.push_back(symbolRef("Btn", "replayButton", 220, 460));
    if (options.homeButton2) {
        json back = symbolRef("Btn", "homeButton2", 280, 460);
        back["visible"] = options.homeButton2PlacedVisible;
        screen.push_back(back);
    }
    screen.push_back(symbolRef("Art", "facebookButton", 340, 460));
    screen.push_back(symbolRef("Panel", "infoPannel", 200, 150));
    if (options.homePanel)
        screen.push_back(symbolRef("YesNo", "homePannel", 300, 380));
    screen.push_back(symbolRef("ToolCursor", "mouseCursor", 400, 300));
    return container(screen, "MakeUp");
}

json chapterScreen(const ArtOptions& options, json& symbols)
{
    // The face reuses the make-up screen's shade clips under the same cat_ names but sets no
    // opacity, so stored looks can be compared number for number between the two screens.
    json face = json::array();
    for (int k = 2; k <= 7; ++k)
        face.push_back(symbolRef("Shade" + std::to_string(k), "cat_" + std::to_string(k)));
    symbols["Face"] = container(face);
    json figure = json::array({symbolRef("Face", "faceMc")});
    addOutfitAndHair(symbols, figure);
    symbols["ChapterFigure"] = container(figure);
    symbols["Door"] = clip(3, json::array({shapeRef("dot")}));

    return container(test_support::chapterScreenParts("ChapterFigure", options.lockedDoorPanel), "ChapterScreen");
}

} // namespace

// The category goes into the red byte and the shade into the green, so every pair with k 2 to 7
// and j 1 to 6 has its own colour and neither part spills over. Category 2, shade 3 gives 0x400000
// + 0x6000 + 0x40 = 0x406040.
std::uint32_t shadeColour(int k, int j) { return static_cast<std::uint32_t>(0x100000 * (k * 2) + 0x1000 * (j * 2) + 0x40); }

ArtOptions artFor(const frame::ModuleSettings& settings)
{
    // Options not set here, such as the figure's width, keep their defaults; a test changes them
    // on the returned value before calling moduleArt.
    ArtOptions options;
    options.homePanel = settings.makeUp.home == frame::HomeButtonAction::Panel;
    options.end3 = settings.makeUp.end3;
    options.homeButton2 = settings.makeUp.homeButton2 != frame::HomeButton2::Absent;
    options.lockedDoorPanel = settings.chapterScreen.lockedDoorPanel;
    return options;
}

std::shared_ptr<const runtime::ArtLibrary> moduleArt(const ArtOptions& options)
{
    json shapes;
    shapes["dot"] = rectShape(0, 0, 40, 40, 0xff99cc);
    // Outfit and hair art lies at y 580 to 590, far below the shades at y 20 to 50, so it never
    // covers a pixel where a shade is checked.
    shapes["tiny"] = rectShape(280, 580, 10, 10, 0x884466);
    shapes["blueSquare"] = rectShape(0, 0, 40, 40, 0x0000ff);
    shapes["zoneArea"] = rectShape(300, 90, 50, 50, 0x00ff00);
    shapes["backdrop"] = rectShape(0, 0, 800, 600, 0xfff4e8);
    // Three stages wide and three high, from one stage left of and above the origin, so the cover
    // still fills an 800 by 600 view when shifted by up to a whole stage.
    shapes["cover"] = rectShape(-800, -600, 2400, 1800, 0xcc6699);

    json symbols;
    symbols["Btn"] = {{"kind", "button"}, {"instances", json::array({shapeRef("dot")})}};
    symbols["Panel"] = container(json::array({shapeRef("dot", "bg"), symbolRef("Btn", "xb", 50, 0)}));
    // The screen builders add to the shape and symbol tables through references, so both must have
    // run before artDocument receives the tables.
    symbols["MakeUpScreen"] = makeUpScreen(options, shapes, symbols);
    symbols["ChapterScreen"] = chapterScreen(options, symbols);
    symbols["Place"] = container(json::array({shapeRef("backdrop", "bg")}));
    symbols["Transition"] = test_support::transition(shapeRef("cover"), 30);
    symbols["SoundButton"] = test_support::soundButton();

    json game = test_support::gamePlaces(symbolRef("Place", "dressingScreen"), symbolRef("Place", "hairScreen"), symbolRef("MakeUpScreen", "makeup"));
    game.push_back(symbolRef("SoundButton", "soundButton", 740, 10));
    game.push_back(symbolRef("Transition", "transition"));
    symbols["GirlGame"] = test_support::girlGame(game);
    symbols["GirlGameRoot"] = test_support::girlGameRoot();
    return test_support::loadFixtureArt(test_support::artDocument(shapes, symbols), "makeup-fixture.json");
}

Harness::Harness() : classes(std::make_shared<runtime::ClassRegistry>())
{
    frame::registerClasses(*classes);
    chapters::registerMakeUpClasses(*classes);
    stage.setScreenSize(800, 600);
    // Every module key gets a distinct link pair, numbered by its position: the first has "1001"
    // and "1001_" followed by its key.
    for (std::size_t i = 0; i < frame::moduleKeys.size(); ++i) {
        const std::string key(frame::moduleKeys[i]), term = std::to_string(1001 + i);
        build.moduleLinks[key] = {term, term + "_" + key};
    }
}

frame::ModuleServices Harness::services()
{
    return {device.music, device.activity, device.browser, device.application, build, flags};
}

void Harness::open(const frame::ModuleSettings& settings) { open(settings, moduleArt(artFor(settings))); }

void Harness::open(const frame::ModuleSettings& settings, std::shared_ptr<const runtime::ArtLibrary> art)
{
    root = frame::openModule(test_support::fixtureModuleFile(settings, std::move(art)), services(), classes);
    // Stopping here keeps a failed opening from turning into a null dereference in game(), which
    // does not check the root.
    if (!root)
        throw std::runtime_error("the fixture module does not open");
    for (const char* event : {"SAVE_BUTTON_CLICKED", "SHARE_ON_FACEBOOK_BUTTON_CLICKED", "HOME_BUTTON_CLICKED"}) {
        // The listeners share ownership of the event list, so it outlives the harness if the root
        // does. The handler key pairs the list's address with the event name, which keeps the
        // three registrations apart.
        auto events = m_events;
        const std::string name = event;
        root->addListener(name, runtime::HandlerKey{events.get(), name}, [events, name](runtime::Event&) { events->push_back(name); });
    }
    stage.root()->addChild(root);
}

frame::GirlGame& Harness::game() const { return *root->game(); }

void Harness::storeOutfitAndHair()
{
    // The look is changed in place through the reference, as if dressing and hair had been played.
    // The module must be open, and the numbers differ between slots so that mixed-up slots would
    // show.
    frame::SavedLook& look = game().savedLook();
    look.frameNr = {2, 3, 4, 0};
    look.overlayNr = {1, 2, 7, 0};
    look.itemColor[1] = runtime::ColorTint{0x33, 0x66, 0x99};
    look.frameHairNr = {3, 4, 5, 0};
    look.frameHairColorNr = {2, 2, 6, 0};
    game().data().dressingPlayed = true;
    game().data().hairPlayed = true;
    game().progressArray() = {0, 1, 1, 1};
}

std::shared_ptr<chapters::MakeUp> Harness::enterMakeUp()
{
    // The lookup has to follow the change of place; makeUp() gives null when the game has no
    // make-up screen, as after a replay.
    game().showPlace(frame::places::MakeUp);
    return makeUp();
}

std::shared_ptr<chapters::MakeUp> Harness::makeUp() const { return game().childAs<chapters::MakeUp>("makeup"); }

// Paths start at the game, not at the stage or the module's root, which is why they begin with
// "makeup/".
std::shared_ptr<runtime::DisplayObject> Harness::at(const std::string& slashPath) const { return game().find(slashPath); }

runtime::Point Harness::centreOf(const std::string& slashPath) const
{
    runtime::DisplayObjectPtr o = at(slashPath);
    // A mistyped path, or a part the options left out, fails loudly here instead of sending a tap
    // to some other spot.
    if (!o)
        throw std::runtime_error("nothing at " + slashPath);
    runtime::Rect r = o->boundsIn(nullptr);
    return {r.x + r.width / 2, r.y + r.height / 2};
}

void Harness::tap(const runtime::DisplayObject& object) { test_support::tapCentre(stage, object); }

void Harness::tap(const std::string& slashPath)
{
    // The point is worked out once, before the press, so the release lands on the same spot even
    // if the press moves the object. The tap goes to the stage at that point and not to the object
    // itself, so whatever takes pointer input there receives it.
    runtime::Point p = centreOf(slashPath);
    stage.pointerDown(p);
    stage.pointerUp(p);
}

int Harness::lookOf(const std::string& slashPath) const
{
    auto clip = std::dynamic_pointer_cast<runtime::Clip>(at(slashPath));
    // Looks count from 1, so -1 cannot be mistaken for one; it stands for both a missing object
    // and one that is not a clip.
    return clip ? clip->currentLook() : -1;
}

bool Harness::shows(const std::string& slashPath) const
{
    runtime::DisplayObjectPtr o = at(slashPath);
    // A missing object counts as not shown, so a false answer does not prove that the part exists
    // and is hidden.
    return o && o->visible();
}

int Harness::raised(const std::string& event) const
{
    int n = 0;
    // The comparison adds 1 or 0. The list is not emptied between calls, so the count runs from
    // the opening of the module.
    for (const std::string& e : *m_events)
        n += e == event;
    return n;
}

// Found by type among the game's children, since the screen is not reached by a path; the two
// readers below treat a null result as look -1 and as not shown.
std::shared_ptr<runtime::Container> Harness::chapterScreen() const { return test_support::firstChildOf<frame::ChapterScreen>(game()); }

int Harness::chapterLookOf(const std::string& slashPath) const
{
    auto screen = chapterScreen();
    auto clip = screen ? std::dynamic_pointer_cast<runtime::Clip>(screen->find(slashPath)) : nullptr;
    return clip ? clip->currentLook() : -1;
}

bool Harness::chapterShows(const std::string& slashPath) const
{
    auto screen = chapterScreen();
    runtime::DisplayObjectPtr o = screen ? screen->find(slashPath) : nullptr;
    return o && o->visible();
}

} // namespace makeup_fixture
