/*
 * Feeds argument lists to parseProgramOptions and checks the filled options, or the single error
 * given in their place. The mode follows from the arguments: --art with --symbol makes ArtViewer,
 * --help makes Help, and with none of these it is Game.
 */
#include "app/ProgramOptions.h"

#include <gtest/gtest.h>

namespace {

using app::ProgramOptions;

TEST(ProgramOptions, ModesAndValues)
{
    auto viewer = app::parseProgramOptions({"--art", "a.json", "--symbol", "door", "--look", "3", "--png", "o.png",
                                            "--size", "1920x1080"});
    ASSERT_TRUE(viewer.options) << viewer.error;
    EXPECT_EQ(viewer.options->mode, ProgramOptions::Mode::ArtViewer);
    EXPECT_EQ(viewer.options->artFile, "a.json");
    EXPECT_EQ(viewer.options->symbol, "door");
    EXPECT_EQ(viewer.options->look, 3);
    EXPECT_EQ(viewer.options->pngFile, "o.png");
    EXPECT_EQ(viewer.options->width, 1920);
    EXPECT_EQ(viewer.options->height, 1080);

    auto game = app::parseProgramOptions({"--device", "Android", "--size", "480x800"});
    ASSERT_TRUE(game.options) << game.error;
    EXPECT_EQ(game.options->mode, ProgramOptions::Mode::Game);
    EXPECT_EQ(game.options->manufacturer, "Android");
    EXPECT_EQ(game.options->width, 480);

    // Help wins over the rest: neither the --art without its --symbol nor the unknown --bogus
    // after it turns into an error.
    auto help = app::parseProgramOptions({"--art", "a.json", "--help", "--bogus"});
    ASSERT_TRUE(help.options);
    EXPECT_EQ(help.options->mode, ProgramOptions::Mode::Help);
}

TEST(ProgramOptions, ClearErrors)
{
    struct Case {
        std::vector<std::string> arguments;
        const char* error;
    } cases[] = {
        {{"--art"}, "--art needs a value"},
        {{"--art", "a.json"}, "--art needs --symbol NAME"},
        {{"--symbol", "door"}, "--symbol needs --art FILE"},
        {{"--art", "a.json", "--symbol", "d", "--look", "0"}, "--look needs a look number from 1 up, not '0'"},
        {{"--art", "a.json", "--symbol", "d", "--look", "2x"}, "--look needs a look number from 1 up, not '2x'"},
        {{"--size", "800"}, "--size needs WIDTHxHEIGHT in pixels, 1 to 16384 each, not '800'"},
        {{"--size", "0x600"}, "--size needs WIDTHxHEIGHT in pixels, 1 to 16384 each, not '0x600'"},
        {{"--size", "99999x600"}, "--size needs WIDTHxHEIGHT in pixels, 1 to 16384 each, not '99999x600'"},
        {{"--png", "o.png"}, "--look and --png belong to the art viewer: give --art FILE --symbol NAME"},
        {{"door.json"}, "unknown option 'door.json'"},
    };
    // Values must be whole numbers in range: '2x' fails although it starts with a digit, and
    // '0x600' is read as width 0 by height 600, not as a hexadecimal number. A lone --art reports
    // its own missing value before the missing --symbol comes up.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        auto parsed = app::parseProgramOptions(c.arguments);
        EXPECT_FALSE(parsed.options);
        EXPECT_EQ(parsed.error, c.error);
    }
}

} // namespace
