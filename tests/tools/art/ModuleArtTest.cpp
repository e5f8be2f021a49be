/*
 * Checks the art library of each module girl: the places of the game and their screens, the
 * transition, the sound and link buttons, the chapter screen, the figure's layers and size, and
 * loading back from CBOR and JSON. Each test runs once per key from moduleKeys() and gets its
 * library from moduleArt, which builds it on first use and keeps it for later tests. The helpers
 * follow a named instance on one look to the symbol it shows, and moduleVariant tells which parts
 * differ between girls.
 */
#include "artgen/ArtBounds.h"
#include "artgen/FigureArt.h"
#include "artgen/GirlParams.h"
#include "artgen/ModuleArt.h"
#include "artgen/ModuleVariant.h"
#include "artgen/TransitionArt.h"
#include "runtime/ArtLoader.h"
#include "runtime/ArtWriter.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace artgen {
namespace {

using runtime::InstanceDef;
using runtime::SymbolDef;
using Kind = SymbolDef::Kind;

// The static map holds one library per key for the life of the process. An entry is filled only
// while it is null and is not replaced afterwards, so the returned reference stays valid across
// tests.
const runtime::ArtLibrary& moduleArt(const std::string& key)
{
    static std::map<std::string, std::shared_ptr<runtime::ArtLibrary>> built;
    auto& lib = built[key];
    if (!lib) {
        auto params = readGirlParams(GG_SOURCE_DIR "/games", key);
        EXPECT_TRUE(params.params) << params.error;
        TextOutliner text;
        lib = std::make_shared<runtime::ArtLibrary>(buildModuleArt(*params.params, text));
    }
    return *lib;
}

// A null instance, a text or shape instance and a reference the library lacks all give the empty
// definition, so callers can compare className or kind without checking first.
const SymbolDef& symbolOf(const runtime::ArtLibrary& lib, const InstanceDef* i)
{
    static const SymbolDef none;
    if (!i || i->kind != InstanceDef::Kind::Symbol || !lib.symbols.count(i->ref))
        return none;
    return *lib.symbols.at(i->ref);
}

// A named child of a symbol, the kind and look count of what it shows.
struct Child {
    // Null when the parent has no instance of that name on the look asked for.
    const InstanceDef* instance = nullptr;
    // Also null when the instance exists but is not a symbol, or its symbol is not in the library.
    // It points into the library and does not own the definition.
    const SymbolDef* def = nullptr;
};

// An instance that starts on a later look is not found with the default look of 1, so pass a look
// on which it is present.
Child child(const runtime::ArtLibrary& lib, const SymbolDef& parent, const std::string& name, int look = 1)
{
    Child c;
    c.instance = findInstance(parent, name, look);
    if (c.instance && c.instance->kind == InstanceDef::Kind::Symbol && lib.symbols.count(c.instance->ref))
        c.def = lib.symbols.at(c.instance->ref).get();
    return c;
}

// A looks value of 0 leaves the look count unchecked; a positive one must match exactly.
void expectKind(const Child& c, Kind kind, int looks, const std::string& what)
{
    ASSERT_TRUE(c.def) << what << " is missing";
    EXPECT_EQ(c.def->kind, kind) << what;
    if (looks > 0) {
        EXPECT_EQ(c.def->lookCount, looks) << what;
    }
}

// The parameter is the module key, which the tests read with GetParam().
class ModuleArtTest : public ::testing::TestWithParam<std::string> {};

TEST_P(ModuleArtTest, RootGameAndPlaces)
{
    const auto& lib = moduleArt(GetParam());
    ASSERT_TRUE(lib.symbols.count("GirlGameRoot"));
    const SymbolDef& root = *lib.symbols.at("GirlGameRoot");
    ASSERT_EQ(root.instances.size(), 1u) << "exactly one child";
    Child game = child(lib, root, "game");
    expectKind(game, Kind::Clip, 5, "game");
    EXPECT_EQ(game.def->className, "GirlGame");
    // Compares the whole map, so an extra named place fails as well as a wrong look number.
    EXPECT_EQ(game.def->places, (std::map<std::string, int>{{"chapter", 2}}));
    // One screen per place, each a direct child on its own look.
    for (int look = 2; look <= 5; ++look) {
        int screens = 0;
        // Only an instance that lives on this single look counts as its screen. One that spans
        // looks 1 to 5, such as the sound button, is passed over.
        for (const InstanceDef& i : game.def->instances)
            if (i.firstLook == look && i.lastLook == look)
                ++screens;
        EXPECT_EQ(screens, 1) << "place " << look;
    }
    int chapterScreens = 0;
    // Each comparison adds 1 when true, so the sum is the number of ChapterScreen instances
    // confined to look 2, where the "chapter" place points.
    for (const InstanceDef& i : game.def->instances)
        chapterScreens += symbolOf(lib, &i).className == "ChapterScreen" && i.firstLook == 2 && i.lastLook == 2;
    EXPECT_EQ(chapterScreens, 1);
    Child title = child(lib, *game.def, "TitleScreenMc", 1);
    ASSERT_TRUE(title.instance);
    EXPECT_EQ(title.instance->lastLook, 1);
    Child save = child(lib, *game.def, "saveTemplate", 1);
    ASSERT_TRUE(save.instance);
    EXPECT_FALSE(save.instance->mouseEnabled);
    EXPECT_FALSE(save.instance->mouseChildren);
    // One instance spanning looks 1 to 5 is what is wanted here; separate instances per place
    // would have shorter ranges and fail.
    for (const char* everywhere : {"saveTemplate", "soundButton", "transition"}) {
        Child c = child(lib, *game.def, everywhere);
        ASSERT_TRUE(c.instance) << everywhere;
        EXPECT_EQ(c.instance->firstLook, 1) << everywhere;
        EXPECT_EQ(c.instance->lastLook, 5) << everywhere << " is one object at every place";
    }
    // The last instance in the list lies on top, so an instance appended after the transition
    // would show over it.
    EXPECT_EQ(game.def->instances.back().name, "transition") << "the transition covers everything";
}

TEST_P(ModuleArtTest, TransitionRestsEmptyAndCoversEveryScreenAtStep29)
{
    const auto& lib = moduleArt(GetParam());
    Child t = child(lib, *lib.symbols.at("GirlGame"), "transition");
    expectKind(t, Kind::Clip, 0, "transition");
    EXPECT_EQ(t.def->className, "trans");
    EXPECT_GE(t.def->lookCount, 29);
    // The placed instance starts on step 1, the step that the loop below requires to be empty.
    EXPECT_EQ(t.instance->look, 1);
    for (const InstanceDef& i : t.def->instances) {
        EXPECT_GT(i.firstLook, 1) << "step 1 shows nothing and takes no taps";
    }
    // Step 29's first shape must be a solid cover without a hole over 2400 x 1800 around the design area.
    const InstanceDef* cover = nullptr;
    // The test on cover keeps the first match in list order; later instances on the same step are
    // ignored.
    for (const InstanceDef& i : t.def->instances)
        if (i.firstLook <= kCoveringStep && i.lastLook >= kCoveringStep && !cover)
            cover = &i;
    ASSERT_TRUE(cover);
    const auto& geometry = *lib.shapes.at(cover->ref);
    const auto& item = geometry.items().front();
    // Each MoveTo starts a new contour. A full rectangle has one, while a rectangle with an
    // opening cut into it would have two.
    int contours = 0;
    for (const auto& c : item.path.commands)
        contours += c.kind == runtime::PathCommand::Kind::MoveTo;
    EXPECT_EQ(contours, 1) << "no iris left open";
    // From -800 to 1600 is 2400 units and from -600 to 1200 is 1800: the 800 x 600 design area
    // with its own size added again on each side.
    runtime::Rect r = item.path.controlBounds();
    EXPECT_LE(r.x, -800);
    EXPECT_LE(r.y, -600);
    EXPECT_GE(r.right(), 1600);
    EXPECT_GE(r.bottom(), 1200);
    // A solid fill is judged by its own alpha. For another kind the value 1.0 stands in and the
    // check passes, because the loop over the stops below judges the colours of a gradient.
    EXPECT_EQ(item.fill.kind == runtime::Fill::Kind::Solid ? item.fill.color.alpha : 1.0, 1.0);
    for (const auto& s : item.fill.stops) {
        EXPECT_EQ(s.color.alpha, 1.0) << "an opaque cover";
    }
}

TEST_P(ModuleArtTest, MusicButtonAndLinks)
{
    const auto& lib = moduleArt(GetParam());
    const SymbolDef& game = *lib.symbols.at("GirlGame");
    Child sound = child(lib, game, "soundButton");
    expectKind(sound, Kind::Container, 1, "soundButton");
    EXPECT_EQ(sound.def->className, "playPauseButton");
    expectKind(child(lib, *sound.def, "playit"), Kind::Button, 0, "playit");
    expectKind(child(lib, *sound.def, "pauseit"), Kind::Button, 0, "pauseit");

    // The link buttons anywhere in the module, counted by class.
    std::map<std::string, int> classes;
    // Counts placed instances, not symbols, so a link symbol placed twice counts as two. Symbols
    // whose class name has no "Link" in it are left out.
    for (const auto& [name, def] : lib.symbols)
        for (const InstanceDef& i : def->instances) {
            const SymbolDef& s = symbolOf(lib, &i);
            if (s.className.find("Link") != std::string::npos)
                ++classes[s.className];
        }
    ModuleVariant v = moduleVariant(GetParam());
    // Only the links this girl has get an entry. Comparing whole maps then catches a missing link,
    // a link she should not have, and one placed more than once.
    std::map<std::string, int> expected;
    if (v.trackedFamilyLink) expected[kTrackedFamilyLinkClass] = 1;
    if (v.trackedHomeLink) expected[kTrackedHomeLinkClass] = 1;
    if (v.secondTrackedHomeLink) expected[kSecondTrackedHomeLinkClass] = 1;
    if (v.socialLink) expected[kSocialLinkClass] = 1;
    if (v.plainFamilyLink) expected[kPlainFamilyLinkClass] = 1;
    if (v.plainHomeLink) expected[kPlainHomeLinkClass] = 1;
    EXPECT_EQ(classes, expected);
}

TEST_P(ModuleArtTest, ChapterScreen)
{
    const auto& lib = moduleArt(GetParam());
    ASSERT_TRUE(lib.symbols.count("ChapterScreen"));
    const SymbolDef& screen = *lib.symbols.at("ChapterScreen");
    EXPECT_EQ(screen.className, "ChapterScreen");
    // The doors are door_1 to door_3, each a clip with exactly three looks.
    for (int n = 1; n <= 3; ++n)
        expectKind(child(lib, screen, "door_" + std::to_string(n)), Kind::Clip, 3, "door_" + std::to_string(n));
    Child initial = child(lib, screen, "initialBody");
    ASSERT_TRUE(initial.def);
    EXPECT_TRUE(initial.instance->visible);
    expectKind(child(lib, screen, "infoButton"), Kind::Button, 0, "infoButton");
    expectKind(child(lib, screen, "homeButton"), Kind::Button, 0, "homeButton");
    Child info = child(lib, screen, "infoPannel");
    ASSERT_TRUE(info.def);
    expectKind(child(lib, *info.def, "xb"), Kind::Button, 0, "infoPannel/xb");
    Child locked = child(lib, screen, "doorPannel");
    // The panel depends on the girl: where the variant has it, it needs its close button, and
    // elsewhere no instance of that name may exist on look 1.
    if (moduleVariant(GetParam()).lockedDoorPanel) {
        ASSERT_TRUE(locked.def);
        expectKind(child(lib, *locked.def, "xb"), Kind::Button, 0, "doorPannel/xb");
    } else {
        EXPECT_FALSE(locked.instance) << "no locked-door panel in " << GetParam();
    }
    // Every screen's background reaches what a wide or tall screen shows.
    for (const char* s : {"ChapterScreen", "DressingEngine", "HairEngine", "MakeUp"}) {
        // These four symbols are looked up directly by name, so at() throws if the library lacks
        // one of them.
        const InstanceDef* bg = findInstance(*lib.symbols.at(s), "bg");
        ASSERT_TRUE(bg) << s;
        EXPECT_TRUE(bg->cacheAsBitmap) << s;
        runtime::Rect r = symbolBounds(lib, bg->ref);
        EXPECT_LE(r.x, -800) << s;
        EXPECT_LE(r.y, -600) << s;
        EXPECT_GE(r.right(), 1600) << s;
        EXPECT_GE(r.bottom(), 1200) << s;
    }
}

TEST_P(ModuleArtTest, ChapterFigureFollowsTheFigureContract)
{
    const auto& lib = moduleArt(GetParam());
    const SymbolDef& screen = *lib.symbols.at("ChapterScreen");
    Child body = child(lib, screen, "bodyMc");
    ASSERT_TRUE(body.def);
    // The number of looks that each colour layer of the hair must have, which depends on whether
    // this girl has grid hair.
    int colours = moduleVariant(GetParam()).gridHair ? 4 : 6;
    for (const char* part : {"front", "mid", "back"}) {
        Child c = child(lib, *body.def, part);
        expectKind(c, Kind::Clip, 7, part);
        EXPECT_EQ(c.instance->look, 1) << part << " placed at its starting look";
        for (int look = 1; look <= 7; ++look) {
            // Finds the lowest instance in list order that is present on this look. Anything
            // placed before the colour layer would be picked instead and fail the kind or look
            // count check.
            const InstanceDef* first = nullptr;
            for (const InstanceDef& i : c.def->instances)
                if (!first && look >= i.firstLook && look <= i.lastLook)
                    first = &i;
            const SymbolDef& layer = symbolOf(lib, first);
            EXPECT_EQ(layer.kind, Kind::Clip) << part << " look " << look << ": the colour layer comes first";
            EXPECT_EQ(layer.lookCount, colours) << part << " look " << look;
        }
    }
    // Each slot needs a holder and a mask with the same nine looks.
    for (const char* slot : {"bottom", "bodice", "sleeves"}) {
        expectKind(child(lib, *body.def, std::string(slot) + "_holder"), Kind::Clip, 9, std::string(slot) + "_holder");
        expectKind(child(lib, *body.def, std::string(slot) + "_mask"), Kind::Clip, 9, std::string(slot) + "_mask");
    }
    for (int n = 1; n <= 3; ++n)
        expectKind(child(lib, *body.def, "overlay" + std::to_string(n)), Kind::Clip, 7, "overlay" + std::to_string(n));
    Child face = child(lib, *body.def, "faceMc");
    ASSERT_TRUE(face.def);
    int makeUp = 0;
    // Counts by name piece rather than by exact name. Six matches here, together with cat_2 to
    // cat_7 being found below, mean that no other instance of the face has "cat" in its name.
    for (const InstanceDef& i : face.def->instances)
        if (i.name.find("cat") != std::string::npos) {
            ++makeUp;
            const SymbolDef& layer = symbolOf(lib, &i);
            EXPECT_EQ(layer.kind, Kind::Clip) << i.name;
            EXPECT_EQ(layer.lookCount, 7) << i.name;
            // Look 7 is the last of the layer's seven looks and the one it has to start on.
            EXPECT_EQ(i.look, 7) << i.name << " shows no make-up until a shade is stored";
            EXPECT_GT(i.alpha, 0.5) << i.name << " shows stored shades clearly";
        }
    EXPECT_EQ(makeUp, 6);
    for (int k = 2; k <= 7; ++k) {
        EXPECT_TRUE(child(lib, *face.def, "cat_" + std::to_string(k)).def) << k;
    }
    // The reserved name pieces appear nowhere else on the figure.
    for (const InstanceDef& i : body.def->instances) {
        for (const char* reserved : {"cat", "zone", "but_"}) {
            EXPECT_EQ(i.name.find(reserved), std::string::npos) << i.name;
        }
    }
}

TEST_P(ModuleArtTest, FigureFitsTheZoomsAndTheEndPicture)
{
    const auto& lib = moduleArt(GetParam());
    const InstanceDef* body = findInstance(*lib.symbols.at("ChapterScreen"), "bodyMc");
    ASSERT_TRUE(body);
    // Bounds in her own units on look 1, without the position that the chapter screen gives her.
    runtime::Rect r = symbolBounds(lib, body->ref);
    EXPECT_GE(r.x, 0) << "nothing of her left of her origin";
    EXPECT_GE(r.y, 0) << "nothing of her above her origin";
    EXPECT_LE(r.bottom(), 689) << "her end pose stays on the screen";
    EXPECT_LE(r.right(), 591);
    // The factor is applied twice, so a height is multiplied by 4 for most girls and by 6.76 for
    // these two. At 6.76 the 4096 limit allows a height of about 605, which is stricter than the
    // 689 above; at 4 it allows 1024.
    double f = GetParam() == "imbrel" || GetParam() == "zorath" ? 2.6 : 2;
    EXPECT_LE(r.height * f * f, 4096) << "the end picture stays within 4096 pixels";
    EXPECT_LE(r.width * f * f, 4096);
    // Her face where both zooms frame it.
    FigureFrame frame = figureFrame(GetParam());
    EXPECT_EQ(frame.headX, 325);
    EXPECT_NEAR(frame.headY, GetParam() == "imbrel" ? 100 : 115, 0.01);
}

TEST_P(ModuleArtTest, LoadsBackFromItsFiles)
{
    const auto& lib = moduleArt(GetParam());
    auto cbor = runtime::loadArtCbor(runtime::saveArtCbor(lib), GetParam() + ".cbor");
    ASSERT_TRUE(cbor) << cbor.error->toString();
    auto json = runtime::loadArtJson(runtime::saveArtJson(lib), GetParam() + ".json");
    ASSERT_TRUE(json) << json.error->toString();
    // Between them the two counts cover both maps: the symbols as they come back from CBOR and the
    // shapes as they come back from JSON.
    EXPECT_EQ(cbor.value->symbols.size(), lib.symbols.size());
    EXPECT_EQ(json.value->shapes.size(), lib.shapes.size());
}

// The lambda names each run after its key. GoogleTest accepts only letters, digits and underscores
// there and needs the names to be unique, so a new key has to keep to that.
INSTANTIATE_TEST_SUITE_P(TwelveModules, ModuleArtTest, ::testing::ValuesIn(moduleKeys()),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace artgen
