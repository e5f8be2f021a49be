/*
 * Opens a symbol of an art file through app::ArtViewer and checks how fit places it, then how open
 * reports a failure. A good call yields a viewer and a bad one leaves it null with the reason in
 * error.
 */
#include "app/ArtViewer.h"

#include "runtime/Clip.h"
#include "runtime/Stage.h"

#include <gtest/gtest.h>

namespace {

const std::string kArt = GG_SOURCE_DIR "/tests/e2e/viewer-art.json";

TEST(ArtViewer, FitsTheSymbolShowAll)
{
    runtime::Stage stage;
    auto opened = app::ArtViewer::open(kArt, "lights", 2);
    ASSERT_TRUE(opened.viewer) << opened.error;
    app::ArtViewer& viewer = *opened.viewer;
    auto clip = std::dynamic_pointer_cast<runtime::Clip>(viewer.symbol());
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->currentLook(), 2);

    // The symbol is 200 by 100 units.
    struct Case {
        int width, height;
        double scale, x, y;
    } cases[] = {{400, 300, 2, 0, 50}, {200, 400, 1, 0, 150}, {1000, 100, 1, 400, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // The scale is the smaller of the two ratios and the spare room is halved. For 400x300
        // that is min(400/200, 300/100) = 2, so the art draws 400 by 200 and y is (300 - 200) / 2
        // = 50. At 1000x100 the height decides and x takes the slack.
        viewer.fit(c.width, c.height);
        EXPECT_DOUBLE_EQ(viewer.holder()->scaleX(), c.scale);
        EXPECT_DOUBLE_EQ(viewer.holder()->scaleY(), c.scale);
        EXPECT_DOUBLE_EQ(viewer.holder()->x(), c.x);
        EXPECT_DOUBLE_EQ(viewer.holder()->y(), c.y);
    }
}

TEST(ArtViewer, ErrorsNameWhatIsWrong)
{
    runtime::Stage stage;
    struct Case {
        std::string file, symbol;
        int look;
        std::string error;
    } cases[] = {
        {"no-such.json", "swatch", 0, "no art file 'no-such.json'"},
        {kArt, "door", 0, "no symbol 'door' in '" + kArt + "'; it has: lights, swatch"},
        {kArt, "lights", 3, "symbol 'lights' is a clip with looks 1 to 2; there is no look 3"},
        {kArt, "swatch", 2, "symbol 'swatch' is a button: its looks follow the pointer, no look can be chosen"},
    };
    // Messages are compared whole, so rewording one or adding a symbol to the art file means
    // changing the table too.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        auto opened = app::ArtViewer::open(c.file, c.symbol, c.look);
        EXPECT_FALSE(opened.viewer);
        EXPECT_EQ(opened.error, c.error);
    }
    // Here just the file's name is looked for, which leaves the rest of the message free to
    // change.
    auto broken = app::ArtViewer::open(GG_SOURCE_DIR "/config/build-settings.json", "x", 0);
    EXPECT_FALSE(broken.viewer);
    EXPECT_NE(broken.error.find("build-settings.json"), std::string::npos) << broken.error;
}

} // namespace
