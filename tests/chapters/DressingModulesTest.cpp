/*
 * Plays the dressing chapter in the module files the build generates, one module after another,
 * from entering the screen to the outfit shown on the chapter screen after Next. Each key gets its
 * own Harness, so no outfit or colour carries over between modules. Within a pass the order
 * matters: the colour target and the picked colour are taken early and compared again after other
 * tabs, garments and the change of place. The helpers read the chapter screen's figure by child
 * name.
 */
#include "DressingFixture.h"

#include "chapters/dressing/ColourTarget.h"
#include "module/ChapterScreen.h"
#include "module/ModuleKeys.h"

#include <gtest/gtest.h>

using namespace dressing_fixture;

namespace {

// Null when the game has no chapter screen among its children, and also when that screen's bodyMc
// is not a container, so callers assert the result before using it.
std::shared_ptr<runtime::Container> chapterFigure(const Harness& h)
{
    for (const runtime::DisplayObjectPtr& child : h.game().children())
        if (auto s = std::dynamic_pointer_cast<frame::ChapterScreen>(child))
            return std::dynamic_pointer_cast<runtime::Container>(s->child("bodyMc"));
    return nullptr;
}

// A missing child and a child that is not a clip both give -1.
int lookIn(const runtime::Container& figure, const std::string& name)
{
    auto c = std::dynamic_pointer_cast<runtime::Clip>(figure.child(name));
    return c ? c->currentLook() : -1;
}

// The tint on the colour target of a garment, wherever its colourable parts are.
std::optional<runtime::ColorTint> firstTint(const runtime::Container& figure, const std::string& holder)
{
    auto h = std::dynamic_pointer_cast<runtime::Container>(figure.child(holder));
    auto garment = h ? std::dynamic_pointer_cast<runtime::Container>(h->childAt(0)) : nullptr;
    if (!garment)
        return std::nullopt;
    // rfind at position 0 only matches a prefix, so `c_a` qualifies and `trim` does not. The
    // isClip test comes first because the static cast below relies on it, and it also skips plain
    // shapes such as `c_flat`.
    for (const runtime::DisplayObjectPtr& part : garment->children())
        if (part->isClip() && (part->name() == "c" || part->name().rfind("c_", 0) == 0))
            if (auto shape = std::static_pointer_cast<runtime::Container>(part)->childAt(0); shape && shape->tint())
                return shape->tint();
    return std::nullopt;
}

} // namespace

// The build's twelve module files, played as the player plays them: a garment of each category
// put on, coloured from the field and patterned, home asked and declined, and Next.
TEST(DressingModules, EachDressesColoursPatternsAndStoresTheOutfit)
{
    for (std::string_view keyView : frame::moduleKeys) {
        const std::string key(keyView);
        SCOPED_TRACE(key);
        Harness h;
        // GTEST_SKIP returns from the test body, so the first key without a file ends the loop for
        // the remaining keys as well.
        if (!h.openGenerated(key))
            GTEST_SKIP() << "this build makes no module files";
        auto screen = h.enterDressing();
        ASSERT_TRUE(screen);
        // The empty look is the holder's last one, so it is compared with lookCount rather than
        // with a fixed number.
        EXPECT_EQ(h.look("bodice_holder"), h.clip("bodice_holder")->lookCount());
        EXPECT_EQ(h.look("bodice_1"), 2);

        h.tapGarment("bodice", 1);
        ASSERT_EQ(h.look("bodice_holder"), 1);
        auto target = screen->target().toColor();
        ASSERT_TRUE(target) << "the first bodice has a colourable part that passes";
        h.advance(0.6);
        EXPECT_DOUBLE_EQ(h.child("pickerMc")->x(), -4);
        EXPECT_DOUBLE_EQ(h.child("overlay_Mc")->y(), 491);
        EXPECT_TRUE(h.child("nextButton")->visible());

        // The middle of the field, as the player reaches it on the screen.
        auto cp = h.child("pickerMc/cp");
        auto field = std::static_pointer_cast<runtime::Container>(cp)->child("colorPicker");
        ASSERT_TRUE(field);
        // The point is taken from the field's bounds on the stage, so it holds for whatever place
        // and scale a module gives its picker.
        runtime::Rect box = field->boundsIn(nullptr);
        h.stage.pointerMove({box.x + box.width * 0.55, box.y + box.height * 0.5});
        std::optional<runtime::ColorTint> picked = screen->itemsTempColor()[1];
        ASSERT_TRUE(picked) << "a move over the field picks a colour";
        EXPECT_EQ(target->childAt(0)->tint(), picked);
        h.tap("overlay_Mc/b2");
        EXPECT_EQ(h.look("overlay2"), 2);

        h.tapTab(2);
        h.advance(0.6);
        ASSERT_DOUBLE_EQ(h.child("pickerMc")->x(), -336);
        h.tap(target); // the worn bodice answers taps, whatever tab is selected
        h.advance(0.6);
        EXPECT_DOUBLE_EQ(h.child("pickerMc")->x(), -4) << "a tap on the worn bodice brings the picker back";
        EXPECT_EQ(screen->target().toColor(), target);
        h.tapGarment("bottom", 3);
        h.tapTab(3);
        h.tap("nextB"); // garments 4 to 6 are on the second page
        h.advance(0.6);
        h.tapGarment("sleeves", 5);
        h.advance(0.6);
        EXPECT_EQ(h.look("bottom_holder"), 3);
        EXPECT_EQ(h.look("sleeves_holder"), 5);
        EXPECT_EQ(h.look("sleeves_mask"), 5);

        h.tap("homeButton");
        // The remaining steps need the dressing screen, which imbrel has already left here.
        if (key == "imbrel") {
            EXPECT_EQ(h.place(), frame::places::Chapter) << "imbrel's home leaves at once";
            continue;
        }
        ASSERT_TRUE(h.child("homePannel")->visible());
        h.tap("homePannel/no");
        EXPECT_FALSE(h.child("homePannel")->visible());

        h.tap("nextButton");
        h.passTransition();
        ASSERT_EQ(h.place(), frame::places::Chapter);
        auto figure = chapterFigure(h);
        ASSERT_TRUE(figure);
        EXPECT_TRUE(figure->visible());
        EXPECT_EQ(lookIn(*figure, "bodice_holder"), 1);
        EXPECT_EQ(lookIn(*figure, "bottom_holder"), 3);
        EXPECT_EQ(lookIn(*figure, "sleeves_holder"), 5);
        EXPECT_EQ(lookIn(*figure, "overlay2"), 2);
        EXPECT_EQ(firstTint(*figure, "bodice_holder"), picked);
        EXPECT_EQ(h.game().progressArray()[2], 1);
    }
}
