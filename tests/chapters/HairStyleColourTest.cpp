#include "HairTestModule.h"

#include "module/ModuleEvents.h"

#include "chapters/hair/HairButtonNames.h"

#include <gtest/gtest.h>

using namespace hair_test;

namespace {

// In the fixture every style brings its colour layer at colour look 6: "unset" shows as 6.
constexpr int unset = 6;

// The screen settled after its first pop-in, the front hair selected.
struct Settled {
    explicit Settled(const char* key) : h(key)
    {
        hair = h.openHair();
        h.advance(1);
    }
    void category(int n)
    {
        h.tap("but_" + std::to_string(n));
        h.advance(2);
    }
    void style(int row, int column = 1) { h.tap("buttons/" + chapters::styleButtonName(row, column)); }
    void colour(int k) { h.tap("colorPannel/c_" + std::to_string(k)); }
    bool panelShown() const { return h.find("colorPannel")->visible(); }

    HairHarness h;
    std::shared_ptr<chapters::HairEngine> hair;
};

} // namespace

TEST(HairStyleColour, TheFirstStyleTapsLeaveTheColourUnsetAndShowTheColourPanel)
{
    Settled s("varnel");
    ASSERT_FALSE(s.panelShown());
    s.style(3);
    EXPECT_EQ(s.h.styleOf(2), 4) << "row r is style look r + 1";
    EXPECT_EQ(s.h.colourOf(2), unset);
    EXPECT_TRUE(s.panelShown());
    EXPECT_EQ(s.hair->rememberedColour(), 0);
    s.style(5);
    EXPECT_EQ(s.h.styleOf(2), 6);
    EXPECT_EQ(s.h.colourOf(2), unset);
}

TEST(HairStyleColour, AColourButtonColoursThePartLastStyledAndIsRememberedForItsNextStyles)
{
    Settled s("dostra");
    s.style(1);
    s.colour(3);
    EXPECT_EQ(s.h.colourOf(2), 3);
    EXPECT_EQ(s.h.styleOf(2), 2) << "a colour leaves the style";
    s.style(4);
    EXPECT_EQ(s.h.styleOf(2), 5);
    EXPECT_EQ(s.h.colourOf(2), 3) << "the new style comes in the remembered colour";
    s.colour(5);
    EXPECT_EQ(s.h.colourOf(2), 5);
    EXPECT_TRUE(s.panelShown()) << "one colour after another";
    for (int n : {3, 4}) {
        EXPECT_EQ(s.h.styleOf(n), 1);
        EXPECT_EQ(s.h.colourOf(n), unset);
    }
}

TEST(HairStyleColour, TheCloseButtonHidesThePanelAndMakesTheNextStyleComeInColourOne)
{
    Settled s("quillan");
    s.style(2);
    s.colour(3);
    s.colour(7);
    EXPECT_FALSE(s.panelShown());
    EXPECT_EQ(s.h.colourOf(2), 3) << "closing colours nothing";
    EXPECT_EQ(s.hair->rememberedColour(), 1);
    s.style(6);
    EXPECT_EQ(s.h.colourOf(2), 1);
    EXPECT_TRUE(s.panelShown());
}

// The remembered colour belongs to the selected category: a category tap, also on the one
// selected, forgets it and hides the panel, and no part but the selected one changes.
TEST(HairStyleColour, ACategoryTapForgetsTheColourSoItNeverReachesAnotherPart)
{
    for (int next : {3, 2}) {
        SCOPED_TRACE(next);
        Settled s("brasko");
        s.style(2);
        s.colour(4);
        s.category(next);
        EXPECT_FALSE(s.panelShown());
        EXPECT_EQ(s.h.styleOf(2), 3);
        EXPECT_EQ(s.h.colourOf(2), 4) << "the front keeps its colour";
        s.style(5);
        EXPECT_EQ(s.h.styleOf(next), 6);
        EXPECT_EQ(s.h.colourOf(next), unset);
        if (next != 2) {
            EXPECT_EQ(s.h.colourOf(2), 4);
        }
        s.colour(1);
        EXPECT_EQ(s.h.colourOf(next), 1);
        if (next != 2) {
            EXPECT_EQ(s.h.colourOf(2), 4) << "the colour panel colours the part styled last";
        }
    }
}

// In the grid the column is the colour: columns 2 to 5 are colours 1 to 4 and are remembered,
// column 1 keeps the colour chosen last in the category, or leaves it unset.
TEST(HairStyleColour, InTheGridTheColumnGivesTheColour)
{
    struct Tap {
        int row, column, style, colour, remembered;
    };
    const std::vector<std::vector<Tap>> roads = {
        {{2, 4, 3, 3, 3}, {5, 1, 6, 3, 3}, {1, 2, 2, 1, 1}},
        {{3, 1, 4, unset, 0}, {6, 1, 7, unset, 0}, {4, 5, 5, 4, 4}, {2, 1, 3, 4, 4}},
    };
    for (const char* key : {"zorath", "imbrel"})
        for (const auto& road : roads) {
            SCOPED_TRACE(key);
            Settled s(key);
            for (const Tap& t : road) {
                SCOPED_TRACE("b" + std::to_string(t.row) + "_" + std::to_string(t.column));
                s.style(t.row, t.column);
                EXPECT_EQ(s.h.styleOf(2), t.style);
                EXPECT_EQ(s.h.colourOf(2), t.colour);
                EXPECT_EQ(s.hair->rememberedColour(), t.remembered);
            }
            EXPECT_EQ(s.h.find("colorPannel"), nullptr);
        }
}

// With stored hair the parts open in their stored looks and nothing is remembered: a restyle
// with nothing remembered leaves the new style's colour unset, a style already shown changes
// nothing, and done stores the untouched parts again as they opened.
TEST(HairStyleColour, StoredHairOpensWithNothingRememberedAndUntouchedPartsAreStoredAgain)
{
    for (const char* key : {"pendrel", "zorath"}) {
        SCOPED_TRACE(key);
        HairHarness h(key);
        h.game().savedLook().frameHairNr = {4, 3, 7, 0};
        h.game().savedLook().frameHairColorNr = {2, 4, 1, 0};
        h.game().data().hairPlayed = true;
        auto hair = h.openHair();
        h.advance(1);
        EXPECT_EQ(hair->rememberedColour(), 0);

        h.tap("buttons/b3_1"); // style look 4, the one the front shows
        EXPECT_EQ(h.styleOf(2), 4);
        EXPECT_EQ(h.colourOf(2), 2) << "the part and its colour layer stay as they are";
        h.tap("buttons/b5_1");
        EXPECT_EQ(h.styleOf(2), 6);
        EXPECT_EQ(h.colourOf(2), unset);

        h.tap("nextButton");
        EXPECT_EQ(h.game().savedLook().frameHairNr, (std::array<int, 4>{6, 3, 7, 0}));
        EXPECT_EQ(h.game().savedLook().frameHairColorNr, (std::array<int, 4>{unset, 4, 1, 0}));
    }
}

TEST(HairStyleColour, ButtonNamesReadAsTheirRowAndColumnAndNothingElseDoes)
{
    const auto b14 = chapters::styleButtonPlace("b1_4");
    ASSERT_TRUE(b14);
    EXPECT_EQ(b14->row, 1);
    EXPECT_EQ(b14->column, 4);
    EXPECT_EQ(chapters::styleButtonPlace("b6_1")->row, 6);
    for (const char* bad : {"", "b", "b1", "b1_", "b_1", "bx_1", "b0_1", "b1_0", "b1_x", "c1_1", "b12_1", "b1_2x", "B1_1"})
        EXPECT_FALSE(chapters::styleButtonPlace(bad)) << '"' << bad << '"';
    EXPECT_EQ(chapters::numberAfterUnderscore("c_7"), 7);
    EXPECT_EQ(chapters::numberAfterUnderscore("but_3"), 3);
    for (const char* bad : {"c7", "c_", "but_x", "c_-1", "c_1_2"})
        EXPECT_FALSE(chapters::numberAfterUnderscore(bad)) << '"' << bad << '"';
}
