/*
 * Loads each module file from the build's install folder, opens it on a stage and plays a visit to
 * the hair chapter. The choices are followed from the figure into the saved look and on to the
 * chapter screen's preview; a second visit left by the home button must leave them as stored. What
 * is expected of the panels comes from each module's own settings. The last test checks layout and
 * home button against fixed module names and needs no module files.
 */
#include "HairTestModule.h"

#include "chapters/ChapterClasses.h"
#include "chapters/hair/HairButtonNames.h"
#include "module/FrameBehaviour.h"
#include "module/FrameClasses.h"
#include "module/InstallLayout.h"
#include "module/ModuleEvents.h"
#include "module/ModuleFile.h"
#include "module/ModuleKeys.h"
#include "module/ModuleOpener.h"
#include "runtime/Clip.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Gives -1 when nothing is found at the path or the object is no clip, so a check for a look also
// checks that the clip exists.
int lookAt(const runtime::Container& from, const std::string& path)
{
    auto clip = std::dynamic_pointer_cast<runtime::Clip>(from.find(path));
    return clip ? clip->currentLook() : -1;
}

// The colour of a hair part is the look of its first child. A part that is missing, or whose first
// child is no clip, gives -1.
int colourAt(const runtime::Container& from, const std::string& part)
{
    auto clip = std::dynamic_pointer_cast<runtime::Clip>(from.find(part));
    auto colour = clip ? std::dynamic_pointer_cast<runtime::Clip>(clip->childAt(0)) : nullptr;
    return colour ? colour->currentLook() : -1;
}

// Finds a screen by type among the game's direct children. Null means that no such screen is
// there, so the callers also use it to check which chapter is showing.
template <class T> std::shared_ptr<T> screenOf(const frame::GirlGame& game)
{
    for (const runtime::DisplayObjectPtr& child : game.children())
        if (auto screen = std::dynamic_pointer_cast<T>(child))
            return screen;
    return nullptr;
}

} // namespace

// The twelve module files the build made, played through the hair chapter as the player does,
// with taps at the places where the art draws the buttons.
TEST(HairGeneratedModules, EachStylesAndColoursItsHairAndStoresItForTheChapterScreen)
{
    const std::filesystem::path games = std::filesystem::path(GG_BINARY_DIR) / "install" / frame::installGamesFolder;
    // One module's folder stands for all of them: without it the test is skipped, but with it a
    // file that fails to load for another key is a failure.
    if (!std::filesystem::exists(games / "imbrel"))
        GTEST_SKIP() << games << " holds no module files (this build makes no art or music)";
    for (std::string_view keyView : frame::moduleKeys) {
        const std::string key(keyView);
        SCOPED_TRACE(key);
        // Everything from here on is made anew for each module, so no flag or saved look carries
        // over to the next one.
        platform::HeadlessPlatform device;
        platform::BuildSettings build;
        build.moduleLinks[key] = {"1001", "1001_" + key};
        frame::DataStore flags;
        auto classes = std::make_shared<runtime::ClassRegistry>();
        // Both sets of classes go in before the registry is handed to the opener.
        frame::registerClasses(*classes);
        chapters::registerClasses(*classes);
        runtime::Stage stage(60);
        stage.setScreenSize(1024, 768);
        frame::ModuleLoadResult loaded = frame::loadModuleFile(games.string(), key);
        ASSERT_TRUE(loaded) << loaded.error;
        auto root = frame::openModule(loaded.module, {device.music, device.activity, device.browser, device.application, build, flags},
                                      classes);
        ASSERT_TRUE(root);
        stage.root()->addChild(root);
        frame::GirlGame& game = *root->game();
        const bool grid = loaded.module->settings.hair.layout == frame::HairLayout::Grid;
        // Presses and releases at the middle of the object's bounds: a button at x 100 and 40 wide
        // is hit at 120. The assertion leaves only this lambda, so after a missing button the test
        // goes on and later checks may fail as well.
        const auto tap = [&stage](const runtime::DisplayObjectPtr& object) {
            ASSERT_TRUE(object);
            runtime::Rect r = object->boundsIn(nullptr);
            runtime::Point p{r.x + r.width / 2, r.y + r.height / 2};
            stage.pointerDown(p);
            stage.pointerUp(p);
        };

        game.data().dressingPlayed = true;
        // The second entry is the bodice: the hair screen must show look 3 in its holder.
        game.savedLook().frameNr = {2, 3, 4, 0};
        game.progressArray()[2] = 1;
        game.showPlace(frame::places::Hair);
        auto hair = screenOf<chapters::HairEngine>(game);
        ASSERT_TRUE(hair) << "place 4 is the hair chapter";
        EXPECT_EQ(hair->styleGrid(), grid);
        EXPECT_EQ(lookAt(*hair, "bodyMc/bodice_holder"), 3);
        EXPECT_EQ(lookAt(*hair, "bodyMc/cat_2"), 1);
        // The module's own panels, and only those, all hidden until asked for.
        const bool asks = loaded.module->settings.hair.home == frame::HomeButtonAction::Panel;
        runtime::DisplayObjectPtr colourPanel = hair->child("colorPannel");
        runtime::DisplayObjectPtr homePanel = hair->child("homePannel");
        EXPECT_EQ(colourPanel != nullptr, !grid);
        EXPECT_EQ(homePanel != nullptr, asks);
        // A panel may be absent in some modules, so only those present are checked.
        for (const runtime::DisplayObjectPtr& panel : {colourPanel, homePanel, hair->child("infoPannel")})
            if (panel) {
                EXPECT_FALSE(panel->visible()) << panel->name();
            }
        // Longer than the 0.9 s in which the styles grow in; before that the category buttons do
        // not answer.
        stage.advance(1);
        EXPECT_DOUBLE_EQ(hair->find("bodyMc")->scaleX(), chapters::HairEngine::zoomScale);

        // Front: the third style, in colour 2 (the grid's third column, or the panel's c_2).
        tap(hair->find("buttons/" + chapters::styleButtonName(3, grid ? 3 : 1)));
        // Look 1 is the hair before any choice, so style row 3 gives look 4, and row 5 below gives
        // look 6.
        EXPECT_EQ(lookAt(*hair, "bodyMc/cat_2"), 4);
        if (!grid) {
            ASSERT_TRUE(hair->find("colorPannel")->visible());
            tap(hair->find("colorPannel/c_2"));
        }
        EXPECT_EQ(colourAt(*hair, "bodyMc/cat_2"), 2);

        // Back: the fifth style, colour left as it comes.
        tap(hair->child("but_4"));
        EXPECT_EQ(hair->catNr(), 4);
        // A category switch is busy for 1.8 s; only then do the new styles stand at full size.
        stage.advance(2);
        EXPECT_EQ(lookAt(*hair, "buttons"), 4);
        tap(hair->find("buttons/b5_1"));
        EXPECT_EQ(lookAt(*hair, "bodyMc/cat_4"), 6);
        // The test does not fix which colour comes with the style. It keeps the one shown, to
        // compare with the stored one.
        const int backColour = colourAt(*hair, "bodyMc/cat_4");
        EXPECT_GE(backColour, 1);

        tap(hair->child("nextButton"));
        // Checked before time moves, so the tap itself must have stored the look. The entries run
        // front, middle, back: 4 and 6 are the looks chosen above, and the untouched middle keeps
        // 1.
        EXPECT_EQ(game.savedLook().frameHairNr, (std::array<int, 4>{4, 1, 6, 0}));
        EXPECT_EQ(game.savedLook().frameHairColorNr[0], 2);
        EXPECT_EQ(game.savedLook().frameHairColorNr[2], backColour);
        EXPECT_GE(game.savedLook().frameHairColorNr[1], 1);
        // The second part of the wait shrinks as the display rate rises: at a rate of 28 the whole
        // wait is 2 s, at 56 it is 1.5 s.
        stage.advance(1 + 28.0 / loaded.module->settings.displayRate);
        auto chapter = screenOf<frame::ChapterScreen>(game);
        ASSERT_TRUE(chapter) << "done returns to the chapter screen";
        EXPECT_EQ(lookAt(*chapter, "door_3"), 1);
        EXPECT_EQ(lookAt(*chapter, "bodyMc/front"), 4) << "the chapter screen previews the stored hair";
        EXPECT_EQ(colourAt(*chapter, "bodyMc/front"), 2);
        EXPECT_EQ(lookAt(*chapter, "bodyMc/back"), 6);

        // Home from a restyled second visit stores nothing.
        game.showPlace(frame::places::Hair);
        // The pointer is fetched again because the old one belongs to the first visit.
        hair = screenOf<chapters::HairEngine>(game);
        ASSERT_TRUE(hair);
        EXPECT_EQ(lookAt(*hair, "bodyMc/cat_2"), 4);
        stage.advance(1);
        // This restyles the front to a look other than the stored 4, so the unchanged numbers
        // below show that going home discarded it.
        tap(hair->find("buttons/b1_1"));
        tap(hair->child("homeButton"));
        // Where home asks first, the chapter is left only after the panel's yes.
        if (asks) {
            ASSERT_TRUE(hair->child("homePannel")->visible());
            tap(hair->find("homePannel/yes"));
        }
        EXPECT_EQ(game.currentPlace(), game.chapterPlace());
        EXPECT_EQ(game.savedLook().frameHairNr, (std::array<int, 4>{4, 1, 6, 0}));
        stage.root()->removeChild(root.get());
    }
}

// Which hair chapter each module plays: the grid in imbrel and zorath, the colour panel in the
// other ten; home at once only in imbrel.
TEST(HairModuleVariants, EachModuleReadsItsLayoutAndHomeFromItsSettings)
{
    hair_test::DiagnosticLog quiet; // no link settings here
    for (std::string_view keyView : frame::moduleKeys) {
        const std::string key(keyView);
        SCOPED_TRACE(key);
        const frame::FrameBehaviour b = frame::frameBehaviour(hair_test::settingsFor(key), platform::BuildSettings{});
        // The names are written out here on purpose of comparison with the settings: a key added
        // to the list is expected to have the colour panel and to ask before going home, unless it
        // is named in these lines.
        EXPECT_EQ(b.hair.styleGrid, key == "imbrel" || key == "zorath");
        EXPECT_EQ(b.hair.homeAsksFirst, key != "imbrel");
    }
}
