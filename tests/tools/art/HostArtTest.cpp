/*
 * Checks the library that buildHostArt makes from the girls' parameters: the title screen, the
 * line-up of twelve, its controls and the share panel. The suite set-up builds the library once,
 * and the tests read it through a shared static pointer, looking symbols up by name and following
 * instances to the symbols they place. The last test sends the library through the CBOR writer and
 * loader.
 */
#include "artgen/ArtBounds.h"
#include "artgen/GirlParams.h"
#include "artgen/HostArt.h"
#include "runtime/ArtLoader.h"
#include "runtime/ArtWriter.h"

#include <gtest/gtest.h>

namespace artgen {
namespace {

using runtime::InstanceDef;
using runtime::SymbolDef;
using Kind = SymbolDef::Kind;

class HostArtTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        std::vector<GirlParams> girls;
        for (const std::string& key : moduleKeys()) {
            auto r = readGirlParams(GG_SOURCE_DIR "/games", key);
            ASSERT_TRUE(r.params) << r.error;
            girls.push_back(*r.params);
        }
        TextOutliner text;
        // Owned by the suite: built after the last girl is read, and deleted in TearDownTestSuite.
        s_lib = new runtime::ArtLibrary(buildHostArt(girls, text));
    }
    static void TearDownTestSuite()
    {
        delete s_lib;
        s_lib = nullptr;
    }

    // An unknown name gives an empty definition instead of an exception, so the expectations that
    // follow fail with readable values.
    const SymbolDef& symbol(const std::string& name)
    {
        // Static, because the function returns a reference to it.
        static const SymbolDef none;
        return s_lib->symbols.count(name) ? *s_lib->symbols.at(name) : none;
    }
    // Searches look 1, the default of findInstance; a missing child is recorded as a failure
    // without ending the test.
    const SymbolDef& childSymbol(const SymbolDef& parent, const std::string& name)
    {
        const InstanceDef* i = findInstance(parent, name);
        EXPECT_TRUE(i) << name;
        return i ? symbol(i->ref) : symbol("");
    }

    static runtime::ArtLibrary* s_lib;
};

runtime::ArtLibrary* HostArtTest::s_lib = nullptr;

TEST_F(HostArtTest, GameStartsOnTheTitleScreen)
{
    const SymbolDef& game = symbol("Game");
    ASSERT_FALSE(game.instances.empty());
    EXPECT_EQ(game.instances.front().name, "titleScreen");
    const SymbolDef& title = childSymbol(game, "titleScreen");
    EXPECT_EQ(title.className, "TitleScreen");
    const SymbolDef& start = childSymbol(title, "startButton");
    EXPECT_EQ(start.kind, Kind::Clip);
    EXPECT_GE(start.lookCount, 2) << "look 2 is the pressed look";
}

TEST_F(HostArtTest, LineUpHoldsTheTwelveGirlsInOrder)
{
    const SymbolDef& screen = symbol("LineUpScreen");
    EXPECT_EQ(screen.className, "LineUpScreen");
    EXPECT_TRUE(findInstance(screen, "bg"));
    const SymbolDef& girls = childSymbol(screen, "girls");
    ASSERT_EQ(girls.instances.size(), 12u);
    for (std::size_t i = 0; i < 12; ++i) {
        const InstanceDef& entry = girls.instances[i];
        EXPECT_EQ(entry.name, moduleKeys()[i]);
        const SymbolDef& def = symbol(entry.ref);
        EXPECT_EQ(def.kind, Kind::Clip) << entry.name;
        EXPECT_EQ(def.lookCount, 2) << entry.name;
        // The first entry sits at 0, the second at 200 and the twelfth at 2200.
        EXPECT_EQ(entry.x, 200.0 * i) << "the arrows step 200 units";
        // Measured in the entry's own units, before its x is applied, so the same limits serve
        // each entry.
        runtime::Rect r = symbolBounds(*s_lib, entry.ref, 1);
        EXPECT_GE(r.y, 0);
        EXPECT_LE(r.bottom(), 600);
        EXPECT_LE(r.width, 200) << "entries do not overlap";
    }
}

TEST_F(HostArtTest, LineUpControlsAreDrawnForTheirLayout)
{
    const SymbolDef& screen = symbol("LineUpScreen");
    const SymbolDef& buttons = childSymbol(screen, "buttons");
    EXPECT_EQ(symbol(findInstance(buttons, "prev")->ref).kind, Kind::Button);
    EXPECT_EQ(symbol(findInstance(buttons, "next")->ref).kind, Kind::Button);
    // These bounds leave out the placement of the row on the screen, so they describe the symbol's
    // own origin and size.
    runtime::Rect r = symbolBounds(*s_lib, findInstance(screen, "buttons")->ref);
    EXPECT_NEAR(r.x, 0, 0.5) << "the row is scaled by the screen's width from its left edge";
    EXPECT_NEAR(r.width, 800, 0.5);
    EXPECT_NEAR(r.y, 0, 0.5);

    const SymbolDef& sound = childSymbol(screen, "soundButton");
    // A symbol 40 wide has to start at about x = -20 for its centre to land on the origin.
    runtime::Rect s = symbolBounds(*s_lib, findInstance(screen, "soundButton")->ref);
    EXPECT_NEAR(s.x + s.width / 2, 0, 0.5) << "origin at its centre";
    EXPECT_NEAR(s.y + s.height / 2, 0, 0.5);
    EXPECT_TRUE(findInstance(sound, "play_btn"));
    EXPECT_TRUE(findInstance(sound, "pause_btn"));
}

TEST_F(HostArtTest, SharePanel)
{
    const SymbolDef& panel = symbol("FacebookPanel");
    EXPECT_EQ(panel.className, "FacebookPanel");
    const InstanceDef* msg = findInstance(panel, "msg");
    ASSERT_TRUE(msg);
    EXPECT_EQ(msg->kind, InstanceDef::Kind::Text);
    EXPECT_TRUE(msg->text.editable);
    EXPECT_EQ(msg->text.text, kShareMessage);
    EXPECT_EQ(childSymbol(panel, "postButton").kind, Kind::Button);
    EXPECT_EQ(childSymbol(panel, "closeButton").kind, Kind::Button);
    EXPECT_TRUE(findInstance(panel, "status"));
    EXPECT_TRUE(findInstance(panel, "bg"));
}

TEST_F(HostArtTest, LoadsBackFromItsFile)
{
    // The bytes go straight from the writer to the loader; no file is written here.
    auto loaded = runtime::loadArtCbor(runtime::saveArtCbor(*s_lib), "host.cbor");
    ASSERT_TRUE(loaded) << loaded.error->toString();
}

} // namespace
} // namespace artgen
