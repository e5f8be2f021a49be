/*
 * Drives the colour picker through pointer moves and taps and checks three things together: the
 * tint on the worn garment's part, the colour kept in its category's slot, and the place the
 * picker slides to. Tests open the module themselves through the fixture's open, because some need
 * another module or a differently scaled area. A move only colours something after a garment
 * button has given the screen a target, so most tests tap a bodice first. The last tests compare
 * modules and check picked colours against a rendered picture.
 */
#include "DressingFixture.h"

#include "chapters/dressing/ColourTarget.h"
#include "module/ChapterScreen.h"
#include "module/ModuleKeys.h"
#include "render/Picture.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace dressing_fixture;

namespace {

constexpr runtime::ColorTint black{0, 0, 0};
constexpr runtime::ColorTint white{255, 255, 255};

// Points of the colour field, in the picker area's own units (the field is 140.95 by 81.5).
constexpr runtime::Point fieldTop{70, 1};
// One unit above the field's lower edge at 81.5, where the brightness ramp has reached black; one
// unit below the upper edge it is still white.
constexpr runtime::Point fieldBottom{70, 80.5};
constexpr runtime::Point fieldRed{19, 40.8}; // the red stop at mid brightness
// Past the field on both axes, 145 against 140.95 and 85 against 81.5, so only the area's own art
// lies under the pointer.
constexpr runtime::Point areaOwnArt{145, 85};

// False when there is no colour at all; otherwise each channel may differ by up to the tolerance.
bool near(const std::optional<runtime::ColorTint>& c, runtime::ColorTint want, int tolerance)
{
    return c && std::abs(c->r - want.r) <= tolerance && std::abs(c->g - want.g) <= tolerance && std::abs(c->b - want.b) <= tolerance;
}

struct Picker : ::testing::Test {
    Harness h;
    std::shared_ptr<chapters::DressingEngine> screen;

    // The assertion returns from this helper only, not from the test that called it.
    void open(const std::string& key = "brasko", const ArtOptions& art = {})
    {
        h.open(key, art);
        screen = h.enterDressing();
        ASSERT_TRUE(screen);
    }
    void SetUp() override {}
    std::optional<runtime::ColorTint> bodiceColour() const { return h.partColour("bodice_holder", "c"); }
    double pickerX() const { return h.child("pickerMc")->x(); }
};

} // namespace

TEST_F(Picker, TheFieldIsBuiltIntoTheAreaInFrontOfItsOwnArt)
{
    open();
    auto cp = std::dynamic_pointer_cast<runtime::Container>(h.child("pickerMc/cp"));
    ASSERT_TRUE(cp);
    // The last child is drawn in front, so the field has to be last or the area's own art would
    // cover it.
    auto field = cp->childAt(cp->numChildren() - 1);
    ASSERT_EQ(field->name(), "colorPicker");
    EXPECT_EQ(field->x(), 0);
    EXPECT_EQ(field->y(), 0);
    EXPECT_NEAR(field->width(), 140.95, 1e-9);
    EXPECT_NEAR(field->height(), 81.5, 1e-9);
    auto fieldBox = std::static_pointer_cast<runtime::Container>(field);
    EXPECT_EQ(fieldBox->childAt(0)->name(), "colorChannel");
    auto brightness = fieldBox->childAt(1);
    EXPECT_EQ(brightness->name(), "kChannel");
    // With hard light the upper layer decides: its white gives white, its black gives black, and
    // its middle grey lets the hue below through. That is why the picked colours run from white
    // through the pure hue to black.
    EXPECT_EQ(brightness->blendMode(), runtime::BlendMode::HardLight);
    EXPECT_EQ(brightness->rotation(), 90);
}

TEST_F(Picker, DraggingRecoloursTheTargetAndItsSlotAtEveryMoveAndNextStoresTheLast)
{
    open();
    h.tapGarment("bodice", 2);
    h.moveOverArea(fieldTop);
    EXPECT_EQ(bodiceColour(), white);
    h.moveOverArea(fieldRed);
    // 40.8 of 81.5 is only about halfway down and the red stop is hit at a whole pixel, so the
    // colour is compared with a tolerance.
    EXPECT_TRUE(near(bodiceColour(), {255, 0, 0}, 16)) << "red at mid brightness";
    h.moveOverArea(areaOwnArt);
    EXPECT_EQ(bodiceColour(), cpOwnColour) << "beyond the field the area's own art gives its colour";
    h.moveOverArea(fieldBottom);
    EXPECT_EQ(bodiceColour(), black);
    EXPECT_EQ(screen->itemsTempColor()[1], black);

    // Black is a chosen colour: stored, and shown on the chapter screen.
    h.tap("nextButton");
    // Read before the transition has passed: the tap itself stores the colour, not the change of
    // place.
    EXPECT_EQ(h.game().savedLook().itemColor[1], black);
    h.passTransition();
    ASSERT_EQ(h.place(), frame::places::Chapter);
    std::shared_ptr<runtime::Container> figure;
    for (const runtime::DisplayObjectPtr& child : h.game().children())
        if (auto s = std::dynamic_pointer_cast<frame::ChapterScreen>(child))
            figure = std::dynamic_pointer_cast<runtime::Container>(s->child("bodyMc"));
    ASSERT_TRUE(figure);
    EXPECT_EQ(partColourIn(*figure, "bodice_holder", "c"), black);
}

TEST_F(Picker, TheTargetsHolderGivesTheSlotWhateverTabIsSelected)
{
    open();
    h.tapGarment("bodice", 2);
    h.tapTab(2);
    h.moveOverArea(areaOwnArt);
    EXPECT_EQ(screen->itemsTempColor()[1], cpOwnColour);
    // Slot 0 belongs to the bottom, whose tab is the selected one. It stays empty because the slot
    // follows the part being coloured.
    EXPECT_FALSE(screen->itemsTempColor()[0]);
    EXPECT_EQ(bodiceColour(), cpOwnColour);
}

TEST_F(Picker, MovesWithoutALiveTargetOrAwayFromTheAreaChangeNothing)
{
    open();
    // No garment has been tapped, so there is no target and the move must leave all slots empty.
    h.moveOverArea(areaOwnArt);
    for (const auto& colour : screen->itemsTempColor())
        EXPECT_FALSE(colour);

    h.tapGarment("bodice", 2);
    h.moveOverArea(areaOwnArt);
    h.stage.pointerMove({700, 300}); // over the strip
    EXPECT_EQ(bodiceColour(), cpOwnColour);

    // A second tap on the worn garment's button takes it off. The following move to the white top
    // is ignored, so slot 1 still holds the earlier colour for garment 5 to take on.
    h.tapGarment("bodice", 2); // the target's garment goes
    h.moveOverArea(fieldTop);
    EXPECT_EQ(screen->itemsTempColor()[1], cpOwnColour);
    h.tapGarment("bodice", 5);
    EXPECT_EQ(bodiceColour(), cpOwnColour) << "the slot's colour goes on the new garment";
    h.moveOverArea(fieldTop);
    EXPECT_EQ(bodiceColour(), white);
}

TEST_F(Picker, ThePickerRestsWhereTheLaterSlideSendsIt)
{
    open();
    h.tapGarment("bodice", 2);
    // The tap started the slide to -4. The tab tap 0.2 s later interrupts it with a slide to -336,
    // and the picker must end there rather than be pulled back by the first slide.
    h.advance(0.2);
    h.tapTab(1);
    h.advance(0.6);
    EXPECT_DOUBLE_EQ(pickerX(), -336);
    EXPECT_DOUBLE_EQ(h.child("pickerMc")->y(), 396.25);
    // Hidden means moved away to -336; the visible flag stays set.
    EXPECT_TRUE(h.child("pickerMc")->visible());
    h.tap(h.part("bodice_holder", "c"));
    h.advance(0.6);
    EXPECT_DOUBLE_EQ(pickerX(), -4);
    h.tap(h.part("bodice_holder", "c")); // shown again: stays
    h.advance(0.6);
    EXPECT_DOUBLE_EQ(pickerX(), -4);

    // A hide, then a show 0.2 s later: the show ends last.
    h.tapTab(2);
    h.advance(0.2);
    h.tap(h.part("bodice_holder", "c"));
    h.advance(0.6);
    EXPECT_DOUBLE_EQ(pickerX(), -4);
    EXPECT_DOUBLE_EQ(h.child("pickerMc")->y(), 396.25);
}

TEST_F(Picker, AnAreaUnderOneUnitIgnoresMoves)
{
    // At this scale the 140.95 by 81.5 field measures about 0.70 by 0.41 units, too small to make
    // a picture from, so no colour can be picked.
    open("brasko", {.cpScale = 0.005});
    h.tapGarment("bodice", 2);
    h.moveOverArea({10, 10});
    EXPECT_FALSE(bodiceColour());
    EXPECT_FALSE(screen->itemsTempColor()[1]);
}

// The close button, and a tap on the area, hide the picker in tessaro only.
TEST(PickerClose, DiffersByModule)
{
    for (std::string_view keyView : frame::moduleKeys) {
        const std::string key(keyView);
        SCOPED_TRACE(key);
        const bool hides = key == "tessaro";
        for (const char* closer : {"pickerMc/closeP", "pickerMc/cp"}) {
            SCOPED_TRACE(closer);
            Harness h;
            // The art leaves out the home panel for imbrel, whose home button works without one.
            h.open(key, {.homePanel = key != "imbrel"});
            h.enterDressing();
            h.tapGarment("bodice", 2);
            h.advance(0.6);
            h.tap(closer);
            h.advance(0.6);
            EXPECT_DOUBLE_EQ(h.child("pickerMc")->x(), hides ? -336 : -4);
            EXPECT_TRUE(h.child("pickerMc")->visible());
            // The pattern panel keeps its shown position even when the picker is hidden.
            EXPECT_DOUBLE_EQ(h.child("overlay_Mc")->y(), 491);
        }
    }
}

// The colour a move picks is the pixel under the pointer in a picture of the whole area.
TEST_F(Picker, AMovePicksThePixelOfTheWholeAreasPicture)
{
    open();
    h.tapGarment("bodice", 2);
    auto cp = h.child("pickerMc/cp");
    // Drawn once, before the first move. Recolouring the bodice does not alter the area, so one
    // picture serves all the points.
    render::PictureResult whole = render::Picture::create(static_cast<int>(cp->width()), static_cast<int>(cp->height()),
                                                          render::PictureFill::OpaqueWhite);
    ASSERT_TRUE(whole.picture);
    ASSERT_TRUE(whole.picture->drawObject(*cp));
    for (runtime::Point p : {runtime::Point{3.7, 2.2}, runtime::Point{30.5, 20}, runtime::Point{64, 41}, runtime::Point{100.2, 60.9},
                             runtime::Point{139, 80}, runtime::Point{1, 79}}) {
        SCOPED_TRACE(std::to_string(p.x) + ", " + std::to_string(p.y));
        h.moveOverArea(p);
        // The casts drop the fraction instead of rounding: 100.2, 60.9 is compared with pixel 100,
        // 60.
        EXPECT_EQ(bodiceColour(), whole.picture->pixel(static_cast<int>(p.x), static_cast<int>(p.y)));
    }
}
