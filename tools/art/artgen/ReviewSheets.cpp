/*
 * Renders a set of PNG pictures from the built art files, so the art can be checked by eye.
 * Symbols are instantiated from a library, put into a chosen state by name paths, fitted or
 * arranged in containers, and passed to writeReviewPicture. The host library supplies the title,
 * line-up and portrait sheets; three module libraries supply chapter, transition and zoom
 * pictures. A failed picture clears the result but lets the rest go on, whereas a library that
 * fails to load ends the run.
 */
#include "artgen/ReviewSheets.h"

#include "artgen/GirlParams.h"
#include "artgen/ReviewPicture.h"
#include "artgen/TransitionArt.h"
#include "render/Picture.h"
#include "runtime/ArtLoader.h"
#include "runtime/Clip.h"
#include "runtime/Container.h"
#include "runtime/Diagnostics.h"
#include "runtime/Shape.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

namespace artgen {

namespace {

using Library = std::shared_ptr<const runtime::ArtLibrary>;
using runtime::DisplayObjectPtr;

// States to show instead of the placed ones, keyed by the path of names below the drawn symbol.
struct ReviewState {
    std::map<std::string, int> looks;
    std::map<std::string, bool> visible;
    std::map<std::string, double> alpha;
};

Library load(const std::string& file)
{
    auto loaded = runtime::loadArtFile(file);
    if (!loaded) {
        runtime::diagnostic("review: " + (loaded.error ? loaded.error->toString() : file + ": not loaded"));
        return nullptr;
    }
    return loaded.value;
}

// Descends one name per slash: "game/transition" finds game among the root's children, then
// transition inside it. A missing name, or a parent that is no container, gives null and a
// diagnostic with the full path.
DisplayObjectPtr find(const DisplayObjectPtr& root, const std::string& path)
{
    DisplayObjectPtr at = root;
    std::size_t start = 0;
    while (at && start <= path.size()) {
        std::size_t slash = path.find('/', start);
        std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const runtime::Container* c = runtime::asContainer(at.get());
        at = c ? c->child(name) : nullptr;
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    if (!at)
        runtime::diagnostic("review: no " + path);
    return at;
}

// Looks first, outer paths before inner ones (a clip's look builds the children below it).
void applyState(const DisplayObjectPtr& root, const ReviewState& state)
{
    // The map sorts its keys and a string sorts before its extensions, so "game" is applied before
    // "game/transition", whose target may exist only after the first change.
    for (const auto& [path, look] : state.looks)
        if (auto clip = std::dynamic_pointer_cast<runtime::Clip>(find(root, path)))
            clip->gotoLook(look);
    // Follows the looks, because changing a look can build new children and these settings must
    // land on the ones that remain.
    for (const auto& [path, v] : state.visible)
        if (auto o = find(root, path))
            o->setVisible(v);
    for (const auto& [path, a] : state.alpha)
        if (auto o = find(root, path))
            o->setAlpha(a);
}

// Returns null when the symbol cannot be built, so callers test the result or pass it to fitted,
// which accepts null.
DisplayObjectPtr make(const Library& lib, const std::string& symbol, const ReviewState& state = {})
{
    DisplayObjectPtr o = runtime::instantiate(lib, symbol);
    if (o)
        applyState(o, state);
    return o;
}

// A screen drawn for the design area, fitted show-all as the game fits it.
std::shared_ptr<runtime::Container> fitted(const DisplayObjectPtr& screen, int width, int height)
{
    // Always returned, if need be empty, so callers can dereference the result without a test.
    auto holder = runtime::Container::create();
    if (!screen)
        return holder;
    // At 600 x 800 the scale is min(0.75, 1.33) = 0.75 and the screen moves down by (800 - 450) /
    // 2 = 175.
    double s = std::min(width / 800.0, height / 600.0);
    screen->setScale(s);
    screen->setPosition((width - 800 * s) / 2, (height - 600 * s) / 2);
    holder->addChild(screen);
    return holder;
}

bool screenPicture(const std::string& file, const Library& lib, const std::string& symbol, int width, int height,
                   const ReviewState& state = {})
{
    return writeReviewPicture(file, width, height, *fitted(make(lib, symbol, state), width, height));
}

struct DoorState {
    const char* name;
    // Looks for door_1 to door_3 in order: 1 is open, 2 locked, 3 chosen.
    int doors[3];
    const char* panel; // "" or the panel shown
};

const DoorState kDoorStates[] = {
    {"fresh", {1, 2, 2}, ""},          // only door 1 open, the others locked
    {"door1-chosen", {3, 2, 2}, ""},   // door 1 tapped
    {"after-dressing", {1, 1, 2}, ""}, // door 2 open, the figure previewed
    {"door2-chosen", {1, 3, 2}, ""},
    {"all-open", {1, 1, 1}, ""},
    {"door3-chosen", {1, 1, 3}, ""},
    {"help-panel", {1, 2, 2}, "infoPannel"},
    {"locked-panel", {1, 2, 2}, "doorPannel"},
};

// Declared ahead because the definition follows in a second unnamed namespace block, which is the
// same namespace within this source.
bool drawAll(const std::string& artDir, const std::string& outDir);

} // namespace

bool writeReviewSheets(const std::string& artDir, const std::string& outDir)
{
    // The pictures show the art as drawn, with no code classes behind it: say nothing of them.
    runtime::setDiagnosticSink([](const std::string& line) {
        if (line.find("is registered; building a plain") == std::string::npos)
            std::fprintf(stderr, "%s\n", line.c_str());
    });
    // Runs while the filtering sink is in place, so messages from loading and building pass
    // through it; the sink is replaced again afterwards.
    bool ok = drawAll(artDir, outDir);
    runtime::setDiagnosticSink({});
    return ok;
}

namespace {

bool drawAll(const std::string& artDir, const std::string& outDir)
{
    std::error_code ec;
    // The error code overload does not throw. If the directory cannot be made, the picture writes
    // into it fail and clear ok.
    std::filesystem::create_directories(outDir, ec);
    Library host = load(artDir + "/host.cbor");
    if (!host)
        return false;
    bool ok = true;

    // The &= operator does not short-circuit, so each picture is attempted even after an earlier
    // one has failed.
    ok &= screenPicture(outDir + "/title.png", host, "TitleScreen", 800, 600);
    ok &= screenPicture(outDir + "/title-wide.png", host, "TitleScreen", 1280, 600);
    ok &= screenPicture(outDir + "/title-pressed.png", host, "TitleScreen", 800, 600, {{{"startButton", 2}}, {}, {}});
    ok &= screenPicture(outDir + "/lineup.png", host, "LineUpScreen", 800, 600);
    ok &= screenPicture(outDir + "/lineup-tall.png", host, "LineUpScreen", 600, 800);
    {
        // Screen and panel are fitted to the same size, so they share one coordinate frame.
        auto both = fitted(make(host, "LineUpScreen"), 800, 600);
        both->addChild(fitted(make(host, "FacebookPanel"), 800, 600));
        ok &= writeReviewPicture(outDir + "/share-panel.png", 800, 600, *both);
    }
    // The whole strip, every girl in both looks.
    {
        auto sheet = runtime::Container::create();
        sheet->addChild(reviewBackdrop(2400, 1200, {0x6a, 0x2e, 0x8c}));
        for (int look = 1; look <= 2; ++look) {
            ReviewState s;
            for (const std::string& key : moduleKeys())
                s.looks[key] = look;
            auto strip = make(host, "lineup/girls", s);
            if (strip) {
                // The first look fills the upper 600 of the sheet and the second the lower 600.
                strip->setY((look - 1) * 600);
                sheet->addChild(strip);
            }
        }
        ok &= writeReviewPicture(outDir + "/lineup-strip.png", 2400, 1200, *sheet);
    }
    // The twelve girls side by side at full figure size, and their faces as the zooms show them.
    {
        auto sheet = runtime::Container::create();
        sheet->addChild(reviewBackdrop(2400, 640, {0xf7, 0xf5, 0xfa}));
        auto faces = runtime::Container::create();
        faces->addChild(reviewBackdrop(1800, 640, {0xf7, 0xf5, 0xfa}));
        int i = 0;
        for (const std::string& key : moduleKeys()) {
            if (auto girl = make(host, key + "/portrait/calm")) {
                // Columns are 200 wide with the figure's origin in the middle, so the twelfth
                // stands at x = 2300 of 2400.
                girl->setPosition(100 + 200 * i, 110);
                sheet->addChild(girl);
            }
            auto cell = runtime::Container::create();
            // Six cells to a row: i = 7 goes to column 1 of row 1, at (300, 320).
            cell->setPosition(300 * (i % 6), 320 * (i / 6));
            // Serves twice, as the cell's black background and as the mask that keeps the enlarged
            // figure within its 300 x 320 cell.
            auto window = reviewBackdrop(300, 320, {0, 0, 0});
            cell->addChild(window);
            // A second instance is built because the first already belongs to the other sheet with
            // its own position.
            if (auto head = make(host, key + "/portrait/calm")) {
                head->setPosition(150, 185);
                head->setScale(2.0);
                head->setMask(window);
                cell->addChild(head);
            }
            faces->addChild(cell);
            ++i;
        }
        ok &= writeReviewPicture(outDir + "/girls.png", 2400, 640, *sheet);
        ok &= writeReviewPicture(outDir + "/faces.png", 1800, 640, *faces);
    }

    for (const std::string key : {"imbrel", "zorath", "varnel"}) {
        Library module = load(artDir + "/" + key + ".cbor");
        if (!module)
            return false;
        // Of the three modules here only varnel gets the locked-panel picture; the other two skip
        // that state.
        bool lockedPanel = key != "imbrel" && key != "zorath";
        for (const DoorState& st : kDoorStates) {
            if (std::string(st.panel) == "doorPannel" && !lockedPanel)
                continue;
            ReviewState s;
            for (int n = 0; n < 3; ++n)
                s.looks["door_" + std::to_string(n + 1)] = st.doors[n];
            // The dressed figure replaces the initial one as soon as door 2 or door 3 is no longer
            // locked. Doors {3, 2, 2} still show initialBody, while {1, 1, 2} shows bodyMc.
            bool preview = st.doors[1] != 2 || st.doors[2] != 2;
            s.visible["bodyMc"] = preview;
            s.visible["initialBody"] = !preview;
            if (*st.panel) {
                // Both are set, so the panel appears even if it was placed hidden or fully
                // transparent.
                s.visible[st.panel] = true;
                s.alpha[st.panel] = 1;
            }
            ok &= screenPicture(outDir + "/" + key + "-chapter-" + st.name + ".png", module, "ChapterScreen", 800, 600, s);
        }
        for (int step : {1, 15, kCoveringStep}) {
            ReviewState s;
            s.looks["game"] = 2;
            // Reached through game, whose look 2 is applied first by the sorted order in
            // applyState.
            s.looks["game/transition"] = step;
            ok &= screenPicture(outDir + "/" + key + "-transition-" + std::to_string(step) + ".png", module, "GirlGameRoot",
                                800, 600, s);
        }
        // The figure as the hair and make-up chapters zoom it: her face must fill both frames.
        struct Zoom {
            const char* name;
            double scale, x, y;
        };
        // A figure point lands at scale times its coordinate plus the offset. The hair zoom
        // therefore centres the 800 x 600 frame on about (324, 111) of the figure, and the make-up
        // zoom on about (328, 94) for imbrel and (328, 119) for the others.
        const Zoom zooms[] = {{"hair", 2.7, -475, 0}, {"makeup", 3.2, -650, key == std::string("imbrel") ? 0.0 : -80.0}};
        for (const Zoom& z : zooms) {
            auto frame = runtime::Container::create();
            frame->addChild(reviewBackdrop(800, 600, {0xfb, 0xf6, 0xf2}));
            // The chapter screen's definition is read only to learn which symbol is placed as
            // bodyMc, so the figure can be built alone without the screen around it. If there is
            // no such screen, the frame keeps just its backdrop.
            const runtime::SymbolDef* screen = module->symbols.count("ChapterScreen") ? module->symbols.at("ChapterScreen").get() : nullptr;
            for (const auto& i : screen ? screen->instances : std::vector<runtime::InstanceDef>{})
                if (i.name == "bodyMc")
                    if (auto girl = make(module, i.ref)) {
                        girl->setScale(z.scale);
                        girl->setPosition(z.x, z.y);
                        frame->addChild(girl);
                    }
            ok &= writeReviewPicture(outDir + "/" + key + "-zoom-" + z.name + ".png", 800, 600, *frame);
        }
        // The covering step is repeated in a wide and a tall window, where the fitted 800 x 600
        // area leaves margins: 400 on each side at 1600 x 600, and about 231 above and below at
        // 450 x 800.
        ReviewState covered;
        covered.looks["game"] = 2;
        covered.looks["game/transition"] = kCoveringStep;
        ok &= screenPicture(outDir + "/" + key + "-transition-29-wide.png", module, "GirlGameRoot", 1600, 600, covered);
        ok &= screenPicture(outDir + "/" + key + "-transition-29-tall.png", module, "GirlGameRoot", 450, 800, covered);
    }
    return ok;
}

} // namespace

} // namespace artgen
