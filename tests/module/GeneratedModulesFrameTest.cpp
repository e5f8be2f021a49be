/*
 * Opens each module file the build made in its own harness and plays it the way a user would:
 * music on, links, home button, then the first door through to the dressing screen. The order
 * matters, because the home button and the doors are looked up on the chapter screen, so the door
 * tap that leaves it comes last.
 */
#include "FrameFixture.h"

#include "module/ChapterScreen.h"
#include "module/CoveringTransition.h"
#include "module/InstallLayout.h"
#include "module/ModuleEvents.h"
#include "module/ModuleFile.h"
#include "module/ModuleKeys.h"
#include "module/ModuleOpener.h"
#include "module/PlayPauseButton.h"
#include "module/PortalLinkButton.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace frame_fixture;

namespace {

// Walks the display tree depth first and returns the links in child order. A link found is taken
// as a whole and not searched for further links, and the container passed in is not itself tested.
std::vector<std::shared_ptr<frame::PortalLinkButton>> linkButtons(const runtime::Container& from)
{
    std::vector<std::shared_ptr<frame::PortalLinkButton>> out;
    for (const runtime::DisplayObjectPtr& child : from.children()) {
        if (auto link = std::dynamic_pointer_cast<frame::PortalLinkButton>(child))
            out.push_back(link);
        else if (auto c = std::dynamic_pointer_cast<runtime::Container>(child))
            for (auto& inner : linkButtons(*c))
                out.push_back(inner);
    }
    return out;
}

} // namespace

// The twelve module files the build made, opened as the host will open them.
TEST(GeneratedModules, EachOpensToAWorkingChapterScreenWhoseFirstDoorLeadsToDressing)
{
    const std::filesystem::path games = std::filesystem::path(GG_BINARY_DIR) / "install" / frame::installGamesFolder;
    if (!std::filesystem::exists(games / "imbrel"))
        GTEST_SKIP() << games << " holds no module files (this build makes no art or music)";
    for (std::string_view keyView : frame::moduleKeys) {
        const std::string key(keyView);
        SCOPED_TRACE(key);
        // A new harness for each key keeps recorded music, opened pages and stage children from
        // carrying over to the next module.
        Harness h;
        frame::ModuleLoadResult loaded = frame::loadModuleFile(games.string(), key);
        ASSERT_TRUE(loaded) << loaded.error;
        auto root = frame::openModule(loaded.module, h.services(), h.classes);
        ASSERT_TRUE(root);
        h.stage.setScreenSize(1024, 768);
        h.stage.root()->addChild(root);
        auto game = root->game();
        ASSERT_TRUE(game);
        auto screen = std::dynamic_pointer_cast<frame::ChapterScreen>(screenOf(*root));
        ASSERT_TRUE(screen) << "the chapter screen is shown";
        EXPECT_EQ(lookOf(*screen, "door_1"), 1);
        EXPECT_EQ(lookOf(*screen, "door_2"), 2);
        EXPECT_EQ(lookOf(*screen, "door_3"), 2);
        EXPECT_TRUE(screen->child("initialBody")->visible());

        auto button = game->soundButton();
        ASSERT_TRUE(button);
        h.tap(button->child("playit"));
        EXPECT_EQ(h.device.music.playingName(), loaded.module->settings.music);

        // The sizes must match exactly, so both a configured link without a button and a button
        // without a setting fail here.
        EXPECT_EQ(linkButtons(*root).size(), loaded.module->settings.links.size());
        for (auto& link : linkButtons(*root)) {
            // Clearing before each tap makes the expected count 1 for that link alone, not a
            // running total.
            h.device.browser.clear();
            link->onTap();
            EXPECT_EQ(h.device.browser.opened().size(), 1u);
        }

        int homes = 0;
        root->addListener(frame::moduleEvents::HomeButtonClicked, runtime::HandlerKey{&homes, "home"}, [&homes](runtime::Event&) { ++homes; });
        h.tap(screen->child("homeButton"));
        EXPECT_EQ(homes, 1);

        h.tap(screen->child("door_1"));
        // The wait is one second plus 28 frames at the module's own rate: about 2.17 s at 24
        // frames a second, about 1.93 s at 30. A fixed time would not suit both rates.
        h.stage.advance(1.0 + 28.0 / loaded.module->settings.displayRate);
        EXPECT_EQ(game->currentPlace(), frame::places::Dressing);
        h.stage.advance(5);
        EXPECT_EQ(game->transition()->step(), 1);
    }
}
