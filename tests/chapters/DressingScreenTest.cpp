/*
 * Follows a whole visit to the dressing screen: what it shows on entry, what the player changes,
 * and what is left in the game's saved look by Next or by home. Revisits are set up by writing the
 * saved look after the module is opened and before the screen is entered, since the screen
 * restores it on entry. Next stores at the tap but changes the place only when the covering
 * transition signals, so the tests check the store and the change of place separately. Home leaves
 * at once and stores nothing.
 */
#include "DressingFixture.h"

#include "chapters/dressing/ColourTarget.h"
#include "chapters/dressing/GarmentStrip.h"
#include "module/ChapterScreen.h"
#include "module/CoveringTransition.h"
#include "runtime/Shape.h"

#include <gtest/gtest.h>

using namespace dressing_fixture;

namespace {

// Black stands in these tests as a real colour that must not be mistaken for an empty slot.
constexpr runtime::ColorTint black{0, 0, 0};
constexpr runtime::ColorTint teal{0x10, 0x80, 0x80};

// The chapter screen's figure, once the game is back there.
std::shared_ptr<runtime::Container> chapterFigure(const Harness& h)
{
    // Gives null when no chapter screen is among the game's children.
    for (const runtime::DisplayObjectPtr& child : h.game().children())
        if (auto screen = std::dynamic_pointer_cast<frame::ChapterScreen>(child))
            return std::dynamic_pointer_cast<runtime::Container>(screen->child("bodyMc"));
    return nullptr;
}

int lookIn(const runtime::Container& figure, const std::string& path)
{
    auto c = std::dynamic_pointer_cast<runtime::Clip>(figure.find(path));
    return c ? c->currentLook() : -1;
}

// A stored outfit, as an earlier visit's Next would have left it.
void storeOutfit(Harness& h)
{
    // The slots run bottom, bodice, sleeves, with a fourth that stays 0. Here that means bottom 3
    // in teal, bodice 2 in black and sleeves 5 uncoloured, with pattern 4 on the bodice, 2 on the
    // sleeves and the empty look 7 on the bottom.
    frame::SavedLook& look = h.game().savedLook();
    look.frameNr = {3, 2, 5, 0};
    look.overlayNr = {7, 4, 2, 0};
    look.itemColor = {teal, black, std::nullopt, std::nullopt};
    h.game().data().dressingPlayed = true;
    h.game().progressArray()[2] = 1;
}

} // namespace

TEST(DressingScreen, FirstVisitStartsWithNothingWornTheBodiceTabAndHiddenPanels)
{
    Harness h;
    h.open();
    auto screen = h.enterDressing();
    ASSERT_TRUE(screen);
    for (const char* layer : {"bottom_holder", "bodice_holder", "sleeves_holder", "bottom_mask", "bodice_mask", "sleeves_mask"}) {
        SCOPED_TRACE(layer);
        // Look 9 is the holder's last and means nothing worn; the masks follow the same numbering.
        EXPECT_EQ(h.look(layer), 9);
    }
    for (const char* overlay : {"overlay1", "overlay2", "overlay3"}) {
        SCOPED_TRACE(overlay);
        auto o = h.clip(overlay);
        // Look 7 means no pattern.
        EXPECT_EQ(o->currentLook(), 7);
        EXPECT_EQ(o->blendMode(), runtime::BlendMode::Overlay);
        // With the mouse off, a pattern cannot catch a tap meant for what lies under it.
        EXPECT_FALSE(o->mouseEnabled());
        EXPECT_FALSE(o->mouseChildren());
    }
    EXPECT_EQ(h.child("maskMc")->blendMode(), runtime::BlendMode::Overlay);
    EXPECT_TRUE(h.clip("bodice_holder")->handCursor());
    EXPECT_TRUE(h.clip("bottom_2")->handCursor());
    // Look 2 marks the selected tab. Tab numbers differ from slot numbers: the bodice is tab 1 but
    // slot 1 of the saved look, while the bottom is tab 2 and slot 0, and the sleeves are tab 3
    // and slot 2.
    EXPECT_EQ(h.look("bodice_1"), 2);
    EXPECT_EQ(h.look("bottom_2"), 1);
    EXPECT_EQ(h.look("sleeves_3"), 1);
    EXPECT_EQ(h.look("cat_buttons"), 1);
    EXPECT_EQ(screen->strip().selectedString(), "bodice");
    EXPECT_EQ(screen->strip().tweenNr(), 0);
    EXPECT_FALSE(h.child("homePannel")->visible());
    EXPECT_FALSE(h.child("infoPannel")->visible());
    // Alpha starts at 0 so that the first opening has something to fade in from.
    EXPECT_EQ(h.child("infoPannel")->alpha(), 0);
    EXPECT_TRUE(h.child("nextButton")->visible()) << "Next keeps the visibility it was placed with";
    // Look 7 of a face layer shows no make-up, as nothing has been applied on this visit.
    for (int k = 2; k <= 7; ++k)
        EXPECT_EQ(h.look("faceMc/cat_" + std::to_string(k)), 7);
    for (const char* part : {"front", "mid", "back"})
        EXPECT_EQ(h.look(part), 1) << part << " keeps the look it was drawn with";
    // -336 and 610 are the resting places of the hidden picker and pattern panel; shown, they
    // stand at -4 and 491.
    EXPECT_EQ(h.child("pickerMc")->x(), -336);
    EXPECT_EQ(h.child("overlay_Mc")->y(), 610);
    for (const auto& colour : screen->itemsTempColor())
        EXPECT_FALSE(colour);
    EXPECT_FALSE(screen->target().toColor());
}

TEST(DressingScreen, NextStoresTheOutfitOpensDoorTwoAndReturnsUnderTheTransition)
{
    Harness h;
    h.open();
    auto screen = h.enterDressing();
    h.tapGarment("bodice", 2);
    h.moveOverArea({145, 85}); // the area's own colour, beyond the field
    h.tapTab(3);
    h.tapGarment("sleeves", 4);
    // The sleeves are the category in hand, so the pattern goes to overlay3 and is stored in slot
    // 2; the other two keep look 7.
    h.tap("overlay_Mc/b5");

    h.tap("nextButton");
    // The saved look is read before the transition passes, which shows that the tap alone stores
    // it.
    const frame::SavedLook& look = h.game().savedLook();
    EXPECT_EQ(look.frameNr[0], 9) << "nothing worn stores the holder's last look";
    EXPECT_EQ(look.frameNr[1], 2);
    EXPECT_EQ(look.frameNr[2], 4);
    // The fourth slot has no holder on the screen and keeps its 0, unlike an empty category, which
    // stores 9.
    EXPECT_EQ(look.frameNr[3], 0);
    EXPECT_EQ(look.overlayNr[0], 7);
    EXPECT_EQ(look.overlayNr[1], 7);
    EXPECT_EQ(look.overlayNr[2], 5);
    EXPECT_EQ(look.itemColor[1], cpOwnColour);
    EXPECT_FALSE(look.itemColor[0]);
    EXPECT_FALSE(look.itemColor[2]);
    EXPECT_FALSE(look.itemColor[3]);
    EXPECT_TRUE(h.game().data().dressingPlayed);
    EXPECT_EQ(h.game().progressArray()[2], 1);
    EXPECT_TRUE(h.game().transition()->isRunning());
    EXPECT_EQ(h.place(), frame::places::Dressing) << "the place changes at the transition's signal";

    h.passTransition();
    ASSERT_EQ(h.place(), frame::places::Chapter);
    auto figure = chapterFigure(h);
    ASSERT_TRUE(figure);
    EXPECT_TRUE(figure->visible());
    EXPECT_EQ(lookIn(*figure, "bodice_holder"), 2);
    EXPECT_EQ(lookIn(*figure, "sleeves_holder"), 4);
    EXPECT_EQ(lookIn(*figure, "overlay3"), 5);
    EXPECT_EQ(partColourIn(*figure, "bodice_holder", "c"), cpOwnColour);
}

TEST(DressingScreen, NextOnAFirstVisitWithNothingWornStoresTheLastLooks)
{
    Harness h;
    h.open();
    h.enterDressing();
    h.tap("nextButton");
    const frame::SavedLook& look = h.game().savedLook();
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(look.frameNr, (std::array<int, 4>{9, 9, 9, 0}));
    EXPECT_EQ(look.overlayNr, (std::array<int, 4>{7, 7, 7, 0}));
    for (const auto& colour : look.itemColor)
        EXPECT_FALSE(colour);
    // Next counts the chapter as played even when nothing was put on.
    EXPECT_TRUE(h.game().data().dressingPlayed);
    EXPECT_EQ(h.game().progressArray()[2], 1);
}

TEST(DressingScreen, ARevisitRestoresTheStoredOutfitAndItsColours)
{
    Harness h;
    h.open();
    // This has to come before entering: the saved look is read when the screen is set up.
    storeOutfit(h);
    auto screen = h.enterDressing();
    EXPECT_EQ(h.look("bottom_holder"), 3);
    EXPECT_EQ(h.look("bodice_holder"), 2);
    EXPECT_EQ(h.look("sleeves_holder"), 5);
    EXPECT_EQ(h.look("bodice_mask"), 2);
    EXPECT_EQ(h.look("overlay1"), 7);
    EXPECT_EQ(h.look("overlay2"), 4);
    EXPECT_EQ(h.partColour("bottom_holder", "c"), teal);
    EXPECT_EQ(h.partColour("bodice_holder", "c"), black) << "black is a colour like any other";
    // The sleeves' slot holds no colour, so the restored garment keeps the colours of its art.
    EXPECT_FALSE(h.partColour("sleeves_holder", "c"));
    EXPECT_EQ(screen->itemsTempColor()[0], teal);
    EXPECT_EQ(screen->itemsTempColor()[1], black);

    // Next at once stores what was stored.
    h.tap("nextButton");
    const frame::SavedLook& look = h.game().savedLook();
    EXPECT_EQ(look.frameNr, (std::array<int, 4>{3, 2, 5, 0}));
    EXPECT_EQ(look.overlayNr, (std::array<int, 4>{7, 4, 2, 0}));
    EXPECT_EQ(look.itemColor[0], teal);
    EXPECT_EQ(look.itemColor[1], black);
}

TEST(DressingScreen, ARevisitsNewGarmentTakesTheSlotsStoredColourAndNextKeepsTheOthers)
{
    Harness h;
    h.open();
    storeOutfit(h);
    h.enterDressing();
    h.tapTab(2);
    h.tapGarment("bottom", 6);
    // No picker move has been made: garment 6 is tinted straight from slot 0, which held the
    // stored teal.
    EXPECT_EQ(h.partColour("bottom_holder", "c"), teal);
    h.tapTab(1);
    h.tapGarment("bodice", 5);
    h.moveOverArea({145, 85});
    h.tap("nextButton");
    const frame::SavedLook& look = h.game().savedLook();
    EXPECT_EQ(look.frameNr[0], 6);
    EXPECT_EQ(look.itemColor[0], teal);
    // Only the bodice was recoloured, so its black is replaced while the bottom's teal passes
    // through unchanged.
    EXPECT_EQ(look.itemColor[1], cpOwnColour);
    EXPECT_FALSE(look.itemColor[2]);
}

TEST(DressingScreen, ARevisitsRestoredGarmentIgnoresTapsUntilItsCategorysButtonIsTapped)
{
    Harness h;
    h.open();
    storeOutfit(h);
    auto screen = h.enterDressing();
    // Restoring puts the garment on without making it answer taps, so there is still no target and
    // the picker stays hidden.
    h.tap(h.part("bodice_holder", "c"));
    EXPECT_FALSE(screen->target().toColor());
    h.advance(0.6);
    EXPECT_EQ(h.child("pickerMc")->x(), -336);
    EXPECT_TRUE(h.child("nextButton")->visible());

    // The restored bodice's own button takes it off at the first tap; Next follows the bodice.
    h.tapGarment("bodice", 2);
    EXPECT_EQ(h.look("bodice_holder"), 9);
    EXPECT_FALSE(h.child("nextButton")->visible());
    // The second tap puts the garment on again through its button, and from then on its part
    // answers taps.
    h.tapGarment("bodice", 2);
    h.tap(h.part("bodice_holder", "c"));
    EXPECT_EQ(screen->target().toColor(), h.part("bodice_holder", "c"));
}

// The girl's hair and face on the dressing screen, whatever the outfit: the hair as stored on
// every visit, the make-up cleared and the stored shades put back only once make-up is done.
TEST(DressingScreen, HairIsAlwaysRestoredAndShadesOnlyOnceMakeUpIsDone)
{
    struct Case {
        const char* what;
        bool storedHair, storedShades, hairPlayed, makeUpPlayed;
    };
    // Stored hair: styles 3, 4, 5 with colours 2, 3, 4. Stored shades: 2 on cat_2, 4 on cat_5.
    const Case cases[] = {
        {"first visit, nothing stored", false, false, false, false},
        {"hair stored: no flag is asked for it", true, false, false, false},
        {"after the hair chapter", true, false, true, false},
        {"make-up left by home: its shades stay hidden", true, true, true, false},
        {"after make-up's done", true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        h.open();
        frame::SavedLook& look = h.game().savedLook();
        if (c.storedHair) {
            // The entries are front, mid and back: styles 3, 4 and 5, each with its own colour
            // look.
            look.frameHairNr = {3, 4, 5, 0};
            look.frameHairColorNr = {2, 3, 4, 0};
        }
        if (c.storedShades) {
            // Entry 0 belongs to cat_2, so cat_k is at k - 2 and entry 3 is cat_5.
            look.makeUpArray[0] = 2;
            look.makeUpArray[3] = 4;
        }
        // Both flags are false in the second case although hair is stored, which shows that the
        // stored styles alone bring the hair back.
        h.game().data().dressingPlayed = c.hairPlayed;
        h.game().data().hairPlayed = c.hairPlayed;
        h.game().data().makeUpPlayed = c.makeUpPlayed;
        ASSERT_TRUE(h.enterDressing());
        EXPECT_EQ(h.look("front"), c.storedHair ? 3 : 1);
        EXPECT_EQ(h.look("mid"), c.storedHair ? 4 : 1);
        EXPECT_EQ(h.look("back"), c.storedHair ? 5 : 1);
        EXPECT_EQ(h.look("front/colour"), c.storedHair ? 2 : 1);
        EXPECT_EQ(h.look("back/colour"), c.storedHair ? 4 : 1);
        // In the fourth case shade 2 is stored but make-up was not finished, so the layer must
        // still show its empty look 7.
        EXPECT_EQ(h.look("faceMc/cat_2"), c.makeUpPlayed ? 2 : 7);
        EXPECT_EQ(h.look("faceMc/cat_5"), c.makeUpPlayed ? 4 : 7);
        for (int k : {3, 4, 6, 7})
            EXPECT_EQ(h.look("faceMc/cat_" + std::to_string(k)), 7) << "cat_" << k;
    }
}

// Next keeps the visibility it was placed with until the first garment button tap, on a revisit
// with a stored bodice as on a first visit; from then on it shows exactly while a bodice is worn.
TEST(DressingScreen, NextKeepsItsPlacedVisibilityUntilTheFirstGarmentButtonTap)
{
    for (bool placedVisible : {true, false}) {
        SCOPED_TRACE(placedVisible ? "placed visible" : "placed hidden");
        Harness h;
        h.open("brasko", {.nextPlacedVisible = placedVisible});
        storeOutfit(h);
        h.enterDressing();
        ASSERT_EQ(h.look("bodice_holder"), 2);
        EXPECT_EQ(h.child("nextButton")->visible(), placedVisible);
        h.tap(h.part("bodice_holder", "c")); // the restored bodice takes no tap yet
        EXPECT_EQ(h.child("nextButton")->visible(), placedVisible);
        h.tapTab(3);
        EXPECT_EQ(h.child("nextButton")->visible(), placedVisible) << "a tab is no garment button";
        // A sleeves button is enough: any garment button tap makes Next follow the bodice, and the
        // restored bodice 2 is worn, so Next appears even where it was placed hidden.
        h.tapGarment("sleeves", 1);
        EXPECT_TRUE(h.child("nextButton")->visible()) << "the stored bodice is worn";
    }
}

TEST(DressingScreen, AGarmentColouredAndTakenOffStoresTheEmptyLookAndTheSlotsColour)
{
    Harness h;
    h.open();
    h.enterDressing();
    h.tapGarment("bodice", 2); // Next shows while a bodice is worn
    h.tapTab(3);
    h.tapGarment("sleeves", 4);
    // Colours the sleeves' slot while they are worn. The next tap takes them off, which empties
    // the look but leaves the slot's colour to be stored.
    h.moveOverArea({145, 85});
    h.tapGarment("sleeves", 4);
    h.tap("nextButton");
    EXPECT_EQ(h.game().savedLook().frameNr[2], 9);
    EXPECT_EQ(h.game().savedLook().itemColor[2], cpOwnColour);
    EXPECT_FALSE(h.game().savedLook().itemColor[1]);
}

TEST(DressingScreen, NextTappedTwiceStoresAtEachTapAndChangesPlaceOnce)
{
    Harness h;
    h.open();
    h.enterDressing();
    // Times are counted in the module's display steps, since the transition plays at that rate and
    // a fixed number of seconds would not suit each module.
    const double rate = h.displayRate();
    h.tapGarment("bodice", 1);
    h.tap("nextButton");
    EXPECT_EQ(h.game().savedLook().frameNr[1], 1);
    h.advance(20.0 / rate);
    // The screen still takes taps while the transition runs, so the outfit can change between the
    // two Nexts.
    h.tapGarment("bodice", 3);
    h.tap("nextButton");
    EXPECT_EQ(h.game().savedLook().frameNr[1], 3);
    // This is step 40 after the first Next and step 20 after the second. The signal comes within
    // 30 steps of a start, so without a restart the place would have changed by now; it comes by
    // step 50 instead.
    h.advance(20.0 / rate);
    EXPECT_EQ(h.place(), frame::places::Dressing) << "the second start puts the signal off";
    h.tapGarment("bodice", 6); // after the last Next: not stored
    h.advance(10.0 / rate);
    EXPECT_EQ(h.place(), frame::places::Chapter);

    // The next chapter screen is not left again.
    EXPECT_EQ(h.game().savedLook().frameNr[1], 3);
    // Time enough for a leftover signal from the first start to show itself.
    h.advance(2);
    EXPECT_EQ(h.place(), frame::places::Chapter);
}

TEST(DressingScreen, HomeAsksFirstYesLeavesWithoutStoringNoStays)
{
    Harness h;
    h.open();
    h.enterDressing();
    h.tapGarment("bodice", 2);
    h.advance(0.6);
    h.tap("homeButton");
    EXPECT_TRUE(h.child("homePannel")->visible()) << "at once, no fade";
    h.tap("homePannel/no");
    EXPECT_FALSE(h.child("homePannel")->visible());
    EXPECT_EQ(h.look("bodice_holder"), 2);
    EXPECT_EQ(h.child("pickerMc")->x(), -4);
    EXPECT_EQ(h.child("overlay_Mc")->y(), 491);

    h.tap("homeButton");
    h.tap("homePannel/yes");
    EXPECT_EQ(h.place(), frame::places::Chapter) << "at once, without the transition";
    EXPECT_FALSE(h.game().transition()->isRunning());
    EXPECT_FALSE(h.game().data().dressingPlayed);
    EXPECT_EQ(h.game().progressArray()[2], 0);
    // 0 means the slot was never written; a store with no bodice worn would have left 9.
    EXPECT_EQ(h.game().savedLook().frameNr[1], 0);
}

TEST(DressingScreen, HomeDuringNextsTransitionKeepsWhatNextStoredAndTheLateSignalChangesNothing)
{
    Harness h;
    h.open();
    h.enterDressing();
    h.tapGarment("bodice", 2);
    h.tap("nextButton");
    h.tap("homeButton");
    h.tap("homePannel/yes");
    EXPECT_EQ(h.place(), frame::places::Chapter);
    EXPECT_EQ(h.game().progressArray()[2], 1);
    EXPECT_EQ(h.game().savedLook().frameNr[1], 2);
    // The transition started by Next runs on after home has left. Its signal arrives with the
    // chapter screen already shown and must not replace or hide anything.
    h.passTransition();
    h.advance(1);
    EXPECT_EQ(h.place(), frame::places::Chapter);
    EXPECT_TRUE(chapterFigure(h)->visible());
}

TEST(DressingScreen, ImbrelsHomeButtonLeavesAtOnceWithoutAPanel)
{
    Harness h;
    // The panel is absent from the art, so the home button must work without looking for it.
    h.open("imbrel", {.homePanel = false});
    h.enterDressing();
    h.tapGarment("bodice", 2);
    h.tap("homeButton");
    EXPECT_EQ(h.place(), frame::places::Chapter);
    EXPECT_FALSE(h.game().data().dressingPlayed);
    EXPECT_EQ(h.game().savedLook().frameNr[1], 0);
}

TEST(DressingScreen, TheHelpPanelFadesInAndOut)
{
    Harness h;
    h.open();
    h.enterDressing();
    auto panel = h.child("infoPannel");
    h.tap("infoButton");
    EXPECT_TRUE(panel->visible());
    // 0.35 s is enough for the whole fade, so alpha has reached its end value exactly.
    h.advance(0.35);
    EXPECT_DOUBLE_EQ(panel->alpha(), 1);
    h.tap("infoPannel/xb");
    // The panel stays visible while it fades out; hiding it at the tap would cut the fade off.
    EXPECT_TRUE(panel->visible());
    h.advance(0.35);
    EXPECT_FALSE(panel->visible());
    EXPECT_DOUBLE_EQ(panel->alpha(), 0);
}
