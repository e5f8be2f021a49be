/*
 * Checks how a stored look is put on a figure: outfit, hair and make-up, each through its own
 * routine or together through applySavedLook. Each test writes numbers and colours into the game's
 * SavedLook, runs a routine on a figure built from test art, and reads the looks and tints back by
 * path. The played flags in the game's data and the Guard arguments decide which stored parts take
 * effect. Looks are numbered from 1, and a stored 0 has its own meaning for each kind of layer.
 */
#include "FrameFixture.h"

#include "module/SavedLookRoutines.h"
#include "runtime/ArtLoader.h"
#include "runtime/Clip.h"
#include "runtime/Shape.h"

#include <gtest/gtest.h>

using namespace frame_fixture;

namespace {

// GoogleTest builds a new fixture for each test, so no look or stored number carries over. The
// game must stay declared before saved, which is a reference into it.
struct SavedLookTest : testing::Test {
    std::shared_ptr<frame::GirlGame> game = std::make_shared<frame::GirlGame>();
    std::shared_ptr<runtime::Container> figure =
        std::dynamic_pointer_cast<runtime::Container>(runtime::instantiate(moduleArt({}), "Figure"));
    frame::SavedLook& saved = game->savedLook();

    // Looks the path up anew on each call, because a change of look can replace the clips below it
    // and leave an older pointer on a clip that is no longer in the figure. Gives null if the
    // object found is not a Clip.
    std::shared_ptr<runtime::Clip> clip(const std::string& path)
    {
        return std::dynamic_pointer_cast<runtime::Clip>(figure->find(path));
    }
    int look(const std::string& path) { return lookOf(*figure, path); }
    std::optional<runtime::ColorTint> tint(const std::string& path) { return figure->find(path)->tint(); }
    // The reference belongs to the current figure and must not be kept once figure is replaced.
    runtime::Container& face() { return static_cast<runtime::Container&>(*figure->child("faceMc")); }
};

constexpr runtime::ColorTint black{0, 0, 0};
constexpr runtime::ColorTint rose{230, 80, 140};

} // namespace

TEST_F(SavedLookTest, AFreshGameOnlyClearsTheMakeUpLayers)
{
    // Moved off look 1 first, so finding 2 afterwards proves that the hair was not touched at all.
    clip("front")->gotoLook(2);
    frame::applySavedLook(*game, *figure, frame::figureHairParts, &face(), frame::Guard::WhilePlayed,
                          frame::Guard::WhilePlayed);
    for (int k = 2; k <= 7; ++k)
        EXPECT_EQ(look("faceMc/cat_" + std::to_string(k)), 7);
    EXPECT_EQ(look("faceMc/bobcat_x"), 7) << "\"cat\" anywhere in the name";
    EXPECT_EQ(look("faceMc/Catalogue"), 1) << "the search is case-sensitive";
    EXPECT_EQ(look("front"), 2);
    EXPECT_EQ(look("bodice_holder"), 1);
    EXPECT_EQ(look("overlay1"), 1);
    // Applying an outfit switches the overlays to Overlay blending, so Normal shows that the
    // outfit step did not run.
    EXPECT_EQ(clip("overlay1")->blendMode(), runtime::BlendMode::Normal);
}

TEST_F(SavedLookTest, GuardsDecideWhetherOutfitAndHairAreApplied)
{
    // Outfit and hair store different numbers, so a look of 3 or 4 tells which of the two was
    // applied.
    saved.frameNr = {3, 3, 3, 0};
    saved.frameHairNr = {4, 4, 4, 0};
    struct Case {
        frame::Guard outfit, hair;
        bool dressingPlayed, hairPlayed;
        int holderLook, hairLook;
    };
    const Case cases[] = {
        {frame::Guard::WhilePlayed, frame::Guard::WhilePlayed, false, false, 1, 1},
        {frame::Guard::WhilePlayed, frame::Guard::WhilePlayed, true, false, 3, 1},
        {frame::Guard::WhilePlayed, frame::Guard::WhilePlayed, false, true, 1, 4},
        {frame::Guard::Always, frame::Guard::WhilePlayed, false, false, 3, 1},
        {frame::Guard::WhilePlayed, frame::Guard::Always, false, false, 1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.holderLook) + "/" + std::to_string(c.hairLook));
        // Each case needs an untouched figure: the second leaves the holder on look 3, where the
        // third expects it still on 1.
        figure = std::dynamic_pointer_cast<runtime::Container>(runtime::instantiate(moduleArt({}), "Figure"));
        game->data().dressingPlayed = c.dressingPlayed;
        game->data().hairPlayed = c.hairPlayed;
        frame::applySavedLook(*game, *figure, frame::figureHairParts, nullptr, c.outfit, c.hair);
        EXPECT_EQ(look("bottom_holder"), c.holderLook);
        EXPECT_EQ(look("mid"), c.hairLook);
    }
}

TEST_F(SavedLookTest, OutfitPutsOnOverlaysHoldersAndMasksAndAZeroLeavesALayerAsItIs)
{
    // Entry 0 belongs to overlay1, entry 1 to overlay2 and so on. A 0 here moves the overlay to
    // look 7, unlike a 0 in frameNr, which leaves the holder alone.
    saved.overlayNr = {0, 4, 6, 0};
    saved.frameNr = {0, 5, 9, 0};
    // Starting from 7 tells a kept look from a reset to 1, and shows that the mask copies the
    // holder's actual look and not the stored 0.
    clip("bottom_holder")->gotoLook(7);
    frame::applySavedOutfit(*game, *figure);
    EXPECT_EQ(look("overlay1"), 7) << "a stored 0: no pattern";
    EXPECT_EQ(look("overlay2"), 4);
    EXPECT_EQ(look("overlay3"), 6);
    for (const char* overlay : {"overlay1", "overlay2", "overlay3"}) {
        EXPECT_EQ(clip(overlay)->blendMode(), runtime::BlendMode::Overlay);
        EXPECT_FALSE(clip(overlay)->mouseEnabled());
        EXPECT_FALSE(clip(overlay)->mouseChildren());
    }
    EXPECT_EQ(look("bottom_holder"), 7) << "a stored 0 keeps the holder's look";
    EXPECT_EQ(look("bottom_mask"), 7) << "and its mask follows it";
    EXPECT_EQ(look("bodice_holder"), 5);
    EXPECT_EQ(look("bodice_mask"), 5);
    EXPECT_EQ(look("sleeves_mask"), 9);
}

TEST_F(SavedLookTest, ColoursGoOnTheFirstShapeOfEveryColourablePartOnly)
{
    saved.frameNr = {2, 3, 9, 0};
    // Whether a colour is present decides, not its value: black is all zeros and is still applied,
    // while nullopt means no colour.
    saved.itemColor = {rose, black, rose, std::nullopt};
    figure->find("bottom_holder/garment/c/fill")->setTint(runtime::ColorTint{1, 2, 3});
    frame::applySavedOutfit(*game, *figure);

    EXPECT_EQ(tint("bottom_holder/garment/c/fill"), rose) << "replaces an earlier tint";
    EXPECT_EQ(tint("bodice_holder/garment/c/fill"), black) << "black is a colour";
    EXPECT_EQ(tint("bodice_holder/garment/c_top/fill"), black);
    EXPECT_FALSE(tint("bodice_holder/garment/c/outline")) << "only the first child";
    EXPECT_FALSE(tint("bodice_holder/garment/cc_x/fill")) << "a longer first piece";
    EXPECT_FALSE(tint("bodice_holder/garment/C_up/fill")) << "an upper-case C";
    EXPECT_FALSE(tint("bodice_holder/garment/c_flat")) << "no looks of its own";
    EXPECT_FALSE(tint("bodice_holder/garment/trim/c_deep/fill")) << "not a direct child";
    EXPECT_EQ(figure->find("bodice_holder/garment/c/fill")->alpha(), 1) << "the tint leaves opacity alone";
    EXPECT_EQ(clip("sleeves_holder")->numChildren(), 0) << "nothing worn takes no colour";
}

TEST_F(SavedLookTest, StoredNumbersBeyondALayersLooksAreClampedWithADiagnostic)
{
    DiagnosticLog log;
    // A number too high goes to the layer's last look, 40 to 9 here, and a negative one to the
    // first, -3 to 1. Only an exact 0 means leave as it is.
    saved.frameNr = {40, -3, 0, 0};
    saved.frameHairNr = {99, 0, 0, 0};
    saved.itemColor[0] = rose;
    frame::applySavedOutfit(*game, *figure);
    frame::applySavedHair(*game, *figure, frame::figureHairParts);
    EXPECT_EQ(look("bottom_holder"), 9);
    EXPECT_EQ(look("bottom_mask"), 9);
    EXPECT_EQ(look("bodice_holder"), 1);
    EXPECT_EQ(look("front"), 7);
    EXPECT_TRUE(log.mentions("bottom_holder"));
    EXPECT_TRUE(log.mentions("front"));
}

TEST_F(SavedLookTest, AMissingLayerIsSkippedWithADiagnosticAndTheRestIsApplied)
{
    DiagnosticLog log;
    // One hair part and one outfit holder are taken out, so both routines meet a gap in the middle
    // of their lists and must carry on to the layers after it.
    figure->removeChild(figure->child("mid").get());
    figure->removeChild(figure->child("bodice_holder").get());
    saved.frameNr = {2, 2, 2, 0};
    saved.itemColor[1] = rose;
    saved.frameHairNr = {3, 3, 3, 0};
    frame::applySavedOutfit(*game, *figure);
    frame::applySavedHair(*game, *figure, frame::figureHairParts);
    EXPECT_TRUE(log.mentions("mid"));
    EXPECT_TRUE(log.mentions("bodice_holder"));
    // The stored 2 would have moved this mask along with its holder; without the holder it stays
    // on look 1.
    EXPECT_EQ(look("bodice_mask"), 1) << "a mask without its holder is left alone";
    EXPECT_EQ(look("sleeves_holder"), 2);
    EXPECT_EQ(look("front"), 3);
    EXPECT_EQ(look("back"), 3);
}

TEST_F(SavedLookTest, HairColourLandsOnTheColourLayerOfTheStoredStyle)
{
    // Holding the old clip keeps it alive, so the new layer cannot take over its address and make
    // the comparison below misleading.
    auto oldColour = clip("front/colour");
    saved.frameHairNr = {5, 0, 2, 0};
    saved.frameHairColorNr = {3, 4, 0, 0};
    // This 6 is lost on purpose: back moves to look 2 and brings a new colour layer on look 1. A
    // colour applied before the style would vanish in the same way, so the style has to go on
    // first.
    clip("back/colour")->gotoLook(6);
    frame::applySavedHair(*game, *figure, frame::figureHairParts);
    EXPECT_EQ(look("front"), 5);
    EXPECT_NE(clip("front/colour"), oldColour) << "the style's own colour layer";
    EXPECT_EQ(look("front/colour"), 3);
    EXPECT_EQ(look("mid"), 1) << "a stored 0 keeps the style";
    // Style and colour are independent: mid keeps its style and still takes the stored colour.
    EXPECT_EQ(look("mid/colour"), 4);
    EXPECT_EQ(look("back/colour"), 1) << "a fresh colour layer of the new style, and a stored 0 keeps it";
}

TEST_F(SavedLookTest, StoredShadesShowOnlyOnceTheMakeUpIsDone)
{
    // Entry n belongs to the layer cat_(n + 2), so entry 3 is cat_5.
    saved.makeUpArray[0] = 3; // cat_2
    saved.makeUpArray[3] = 6; // cat_5
    frame::applySavedMakeUp(*game, face());
    // With makeUpPlayed not yet set, the stored 3 and 6 are ignored and every layer goes to look
    // 7.
    for (int k = 2; k <= 7; ++k)
        EXPECT_EQ(look("faceMc/cat_" + std::to_string(k)), 7);

    game->data().makeUpPlayed = true;
    frame::applySavedMakeUp(*game, face());
    EXPECT_EQ(look("faceMc/cat_2"), 3);
    EXPECT_EQ(look("faceMc/cat_5"), 6);
    // Layers with no shade stored stay on look 7 even once the make-up is done.
    for (int k : {3, 4, 6, 7})
        EXPECT_EQ(look("faceMc/cat_" + std::to_string(k)), 7);
}
