/*
 * Plays one whole make-up visit per built module, each on its own harness: the file is loaded, its
 * settings and art go on the stage, and one shade travels from an option button to the face, the
 * saved look, the end picture and finally the chapter screen. Each step relies on the one before,
 * so the waits for the door, the zoom and the sliding buttons have to stay between the taps. The
 * loaded settings decide the expected picture width, the figure's pose and which button leads
 * back.
 */
#include "MakeUpFixture.h"

#include "module/InstallLayout.h"
#include "module/ModuleFile.h"
#include "module/ModuleKeys.h"
#include "module/ModuleOpener.h"
#include "runtime/PictureObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

using namespace makeup_fixture;

// The twelve module files the build made: a girl's make-up from door 3 to the end screen and
// back, every step a tap on the art's own children where the player would tap.
TEST(MakeUpGeneratedModules, EachGoesFromTheFaceToItsEndScreenAndBack)
{
    // One module folder stands for the whole set: without it the test is skipped, but with it
    // present another module that fails to load is a failure.
    const std::filesystem::path games = std::filesystem::path(GG_BINARY_DIR) / "install" / frame::installGamesFolder;
    if (!std::filesystem::exists(games / "imbrel"))
        GTEST_SKIP() << games << " holds no module files (this build makes no art or music)";
    for (std::string_view keyView : frame::moduleKeys) {
        const std::string key(keyView);
        SCOPED_TRACE(key);
        frame::ModuleLoadResult loaded = frame::loadModuleFile(games.string(), key);
        ASSERT_TRUE(loaded) << loaded.error;
        const frame::ModuleSettings& settings = loaded.module->settings;
        // A new harness for each key keeps flags, saved look and clock of one module from reaching
        // the next.
        Harness h;
        h.open(settings, loaded.module->art);
        h.storeOutfitAndHair();
        // Door 3, as the player opens it, on a chapter screen built with the stored look.
        h.game().gotoLook(frame::places::Start);
        h.game().showChapter();
        h.tap(*h.chapterScreen()->child("door_3"));
        // Thirty frames at the module's own rate plus one second, so 2 s at a rate of 30 and 2.25
        // s at 24.
        h.wait(1.0 + 30.0 / settings.displayRate);
        auto screen = h.makeUp();
        ASSERT_TRUE(screen) << "door 3 leads to the make-up chapter";
        h.wait(0.6);
        for (int k = 2; k <= 7; ++k)
            EXPECT_EQ(h.lookOf("makeup/bodyMc/cat_" + std::to_string(k)), 7);

        h.tap("makeup/but_5");
        h.wait(1);
        EXPECT_EQ(h.lookOf("makeup/buttons"), 5);
        h.tap("makeup/buttons/b2");
        EXPECT_TRUE(h.stage.pointerHidden());
        h.moveTo(h.centreOf("makeup/bodyMc/zone"));
        h.tap("makeup/bodyMc/zone");
        // Read between the two taps. A tap adds 0.2 up to 1, but a tap on a full layer clears it,
        // so the sum below holds only if the first tap leaves the layer short of full: 0.5 becomes
        // 0.7, then 0.9.
        const double alpha = h.at("makeup/bodyMc/cat_5")->alpha();
        h.tap("makeup/bodyMc/zone");
        EXPECT_EQ(h.lookOf("makeup/bodyMc/cat_5"), 2);
        // The array starts at category 2, so cat_5 is stored at index 3.
        EXPECT_EQ(h.game().savedLook().makeUpArray[3], 2);
        EXPECT_GT(alpha, 0) << "the art's layers start between 0 and 1, so the first tap shows the shade";
        EXPECT_NEAR(h.at("makeup/bodyMc/cat_5")->alpha(), std::min(1.0, alpha + 0.2), 1e-9);

        h.tap("makeup/doneButton");
        ASSERT_TRUE(screen->showsEndScreen());
        EXPECT_FALSE(h.stage.pointerHidden());
        auto toDraw = std::dynamic_pointer_cast<runtime::Container>(h.at("makeup/end2/toDraw"));
        ASSERT_TRUE(toDraw);
        auto picture = std::dynamic_pointer_cast<runtime::PictureObject>(toDraw->children().back());
        ASSERT_TRUE(picture) << "the end picture is drawn";
        EXPECT_FALSE(toDraw->childAt(0)->visible());
        const runtime::Rect own = h.at("makeup/bodyMc")->localBounds();
        const double f = settings.endPicture.scaleFactor;
        // The factor counts twice: with a factor of 1.5, a figure 300 wide gives floor(2.25 * 300)
        // = 675 pixels.
        EXPECT_EQ(picture->bitmap()->width, static_cast<int>(std::floor(f * f * own.width)));
        EXPECT_DOUBLE_EQ(h.at("makeup/bodyMc")->x(), settings.endPicture.poseX);

        // What the host hides and gives back around its capture is there under its names.
        for (const char* name : {"homeButton", "facebookButton", "moreButton", "replayButton", "saveButton"})
            EXPECT_TRUE(h.at(std::string("makeup/") + name)) << name;
        EXPECT_EQ(static_cast<bool>(h.at("makeup/homeButton2")), settings.makeUp.homeButton2 != frame::HomeButton2::Absent);
        h.tap("makeup/saveButton");
        h.tap("makeup/moreButton");
        EXPECT_EQ(h.raised(frame::moduleEvents::SaveButtonClicked), 1);
        EXPECT_EQ(h.raised(frame::moduleEvents::ShareButtonClicked), 1);

        // A wired second button leaves in one tap; otherwise the first home button does, with a
        // yes on the panel where the settings ask for one.
        switch (settings.makeUp.homeButton2) {
        case frame::HomeButton2::Wired:
            h.tap("makeup/homeButton2");
            break;
        case frame::HomeButton2::Unwired:
        case frame::HomeButton2::Absent:
            h.tap("makeup/homeButton");
            if (settings.makeUp.home == frame::HomeButtonAction::Panel)
                h.tap("makeup/homePannel/yes");
            break;
        }
        ASSERT_EQ(h.game().currentPlace(), frame::places::Chapter);
        EXPECT_EQ(h.chapterLookOf("bodyMc/faceMc/cat_5"), 2) << "the chapter screen shows the finished face";
    }
}
