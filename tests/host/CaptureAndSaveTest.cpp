/*
 * Drives a game inside a Testbed to a module's end screen, captures it or raises the save button's
 * event, and checks the picture's pixels, the files on disk and the recorded alerts. The order
 * matters: go to the line-up, choose a girl, then call showEndScreen, because the helpers reach
 * the make-up screen through the chosen girl's module. The ImageHandler tests leave the game out
 * and hand the handler temporary files, recorded alerts and a clock set by hand, so that name
 * clashes and disk faults can be staged.
 */
#include "Testbed.h"
#include "host/FacebookPanel.h"
#include "host/ImageHandler.h"
#include "host/ModuleHolder.h"
#include "host/PictureFileName.h"
#include "module/GirlGame.h"
#include "module/GirlGameRoot.h"
#include "module/ModuleKeys.h"
#include "platform/headless/TemporaryFiles.h"

#include <gtest/gtest.h>

#include <fstream>

namespace host_tests {
namespace {

namespace fs = std::filesystem;
using Alert = platform::RecordedAlerts::Alert;

const char* endButtons[] = {"homeButton", "facebookButton", "moreButton", "replayButton", "saveButton", "homeButton2"};

// Packs the pixel as 0xRRGGBB so that it compares with one constant: 255, 255, 255 gives 0xFFFFFF.
// Alpha is dropped, so opacity needs its own check through argb.
unsigned rgbAt(const render::Picture& picture, int x, int y)
{
    runtime::Rgb c = picture.pixel(x, y);
    return (unsigned(c.r) << 16) | (unsigned(c.g) << 8) | c.b;
}

std::shared_ptr<runtime::Container> makeup(const Testbed& bed)
{
    auto game = bed.game->girlLoader()->root()->game();
    return std::dynamic_pointer_cast<runtime::Container>(game->child("makeup"));
}

// The end screen as the make-up chapter leaves it, in the module's own way.
void showEndScreen(Testbed& bed, const std::string& key)
{
    bed.game->girlLoader()->root()->game()->showPlace(5);
    auto screen = makeup(bed);
    // For dostra homeButton shows and homeButton2 is hidden; for imbrel and zorath homeButton
    // shows and there is no homeButton2, hence the null test; for the other keys homeButton is
    // hidden and homeButton2 shows.
    const bool keepsHome = key == "dostra" || key == "imbrel" || key == "zorath";
    screen->child("homeButton")->setVisible(keepsHome);
    if (auto home2 = screen->child("homeButton2"))
        home2->setVisible(key != "dostra");
}

std::vector<fs::path> savedFiles(const Testbed& bed)
{
    std::vector<fs::path> files;
    // With an error code, a missing folder gives an end iterator instead of an exception, so "no
    // folder" and "nothing saved" both return an empty list.
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(bed.device.files.documentsFolder() / "brelix", error))
        files.push_back(entry.path());
    return files;
}

TEST(Capture, HidesExactlyTheModulesControlsAndGivesBackTheirVisibility)
{
    for (std::string_view keyView : frame::moduleKeys) {
        const std::string key(keyView);
        SCOPED_TRACE(key);
        Testbed bed;
        bed.toLineUp();
        bed.chooseGirl(key);
        showEndScreen(bed, key);
        auto screen = makeup(bed);
        auto sound = bed.game->girlLoader()->root()->game()->child("soundButton");
        // Taken before the capture, because some buttons are already hidden then and must stay
        // hidden. A capture that simply turned all of them on again would fail the comparison
        // below.
        std::map<std::string, bool> before;
        for (const char* name : endButtons)
            if (auto button = screen->child(name))
                before[name] = button->visible();
        EXPECT_EQ(before.count("homeButton2"), key == "imbrel" || key == "zorath" ? 0u : 1u);

        std::optional<render::Picture> picture = bed.game->getImage();
        ASSERT_TRUE(picture);
        for (std::size_t i = 0; i < std::size(endButtons); ++i) {
            auto button = screen->child(endButtons[i]);
            if (!button)
                continue;
            EXPECT_EQ(button->visible(), before[endButtons[i]]) << endButtons[i];
            // The bounds serve directly as picture pixels. The button's centre must have the end
            // screen's own colour, which shows that the button was left out of the drawing.
            runtime::Rect b = button->boundsIn(nullptr);
            EXPECT_EQ(rgbAt(*picture, int(b.x + b.width / 2), int(b.y + b.height / 2)), colors::endScreen) << endButtons[i];
        }
        EXPECT_TRUE(sound->visible());
        runtime::Rect s = sound->boundsIn(nullptr);
        EXPECT_EQ(rgbAt(*picture, int(s.x + s.width / 2), int(s.y + s.height / 2)), colors::endScreen) << "music button";
        // Everything else of the end screen is in the picture as shown.
        runtime::Rect p = screen->child("toDraw")->boundsIn(nullptr);
        EXPECT_EQ(rgbAt(*picture, int(p.x + p.width / 2), int(p.y + p.height / 2)), colors::endPicture) << "end picture";
        EXPECT_TRUE(bed.device.alerts.shown().empty());
    }
}

TEST(Capture, TheWholeScreenAtItsPixelSizeWhiteWhereNothingIsDrawn)
{
    // The design area is 800 by 600, so the scale here is min(1000 / 800, 600 / 600) = 1, with a
    // band of (1000 - 800) / 2 = 100 pixels on each side. Column 50 lies in the left band, column
    // 500 inside the area.
    Testbed bed("Linux", 1000, 600);
    bed.toLineUp();
    bed.chooseGirl("varnel");
    showEndScreen(bed, "varnel");
    std::optional<render::Picture> picture = bed.game->getImage();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 1000);
    EXPECT_EQ(picture->height(), 600);
    EXPECT_EQ(rgbAt(*picture, 50, 300), 0xFFFFFFu) << "beside the design area nothing is drawn";
    EXPECT_EQ(rgbAt(*picture, 500, 300), colors::endScreen);
    EXPECT_EQ(picture->argb(50, 300) >> 24, 0xFFu) << "opaque";
}

TEST(Capture, LeavesTheOpenSharePanelOutAndShowsItAgain)
{
    Testbed bed;
    bed.toLineUp();
    bed.chooseGirl("olvine");
    showEndScreen(bed, "olvine");
    // The panel is open when the picture is taken. The centre pixel must still be the end
    // screen's, and the panel must be visible and on the stage afterwards, so leaving it out may
    // not close it.
    bed.raiseOnModule("SHARE_ON_FACEBOOK_BUTTON_CLICKED");
    auto panel = bed.game->facebookPanel();
    ASSERT_TRUE(panel);
    std::optional<render::Picture> picture = bed.game->getImage();
    ASSERT_TRUE(picture);
    EXPECT_EQ(rgbAt(*picture, 400, 300), colors::endScreen);
    EXPECT_TRUE(panel->visible());
    EXPECT_TRUE(panel->stage());
}

TEST(Capture, AScreenThatCannotBeDrawnTellsThePlayerAndLeavesTheScreenAsItWas)
{
    Testbed bed("Android");
    bed.toLineUp();
    bed.chooseGirl("pendrel");
    showEndScreen(bed, "pendrel");
    bed.resize(40000, 20); // wider than any picture may be
    bed.raiseOnModule("SAVE_BUTTON_CLICKED");
    EXPECT_EQ(bed.device.alerts.shown(), (std::vector<Alert>{{"Failed !", "Cannot capture this screen.", "OK"}}));
    EXPECT_TRUE(savedFiles(bed).empty());
    // showEndScreen had hidden pendrel's homeButton, so false is its old state and not a trace of
    // the capture.
    EXPECT_FALSE(makeup(bed)->child("homeButton")->visible());
    EXPECT_TRUE(makeup(bed)->child("saveButton")->visible());
}

struct SaveRoad {
    const char* manufacturer;
    platform::PictureKeeping keeping;
    bool saves;
};

TEST(Save, AndroidAndTheDesktopKeepThePictureOtherDevicesDoNot)
{
    // Under AndroidOnly the manufacturer text must contain "Android" with its capital: "Google
    // Android 14" saves, "android" and "Apple" do not. Under Always, "Linux" saves as well.
    const SaveRoad roads[] = {
        {"Android", platform::PictureKeeping::AndroidOnly, true},
        {"Google Android 14", platform::PictureKeeping::AndroidOnly, true},
        {"Apple", platform::PictureKeeping::AndroidOnly, false},
        {"android", platform::PictureKeeping::AndroidOnly, false},
        {"Linux", platform::PictureKeeping::Always, true},
    };
    for (const SaveRoad& road : roads) {
        SCOPED_TRACE(road.manufacturer);
        Testbed bed(road.manufacturer);
        bed.device.device.setPictureKeeping(road.keeping);
        // The month counts from 0 and the fourth number is the weekday, so this is Wednesday 11
        // March 2026, 9:07:03.045. The expected file name joins 2026, 2, 3, 9, 7, 3 and 45 and
        // leaves the day of the month out.
        bed.device.clock.setLocalTime({2026, 2, 11, 3, 9, 7, 3, 45});
        bed.toLineUp();
        bed.chooseGirl("brasko");
        showEndScreen(bed, "brasko");
        bed.raiseOnModule("SAVE_BUTTON_CLICKED");
        if (!road.saves) {
            EXPECT_TRUE(bed.device.alerts.shown().empty());
            // ImageHandler makes the folder as soon as it is constructed, so a missing folder
            // shows that the press stopped before a handler was made.
            EXPECT_FALSE(fs::exists(bed.device.files.documentsFolder() / "brelix")) << "nothing is written, not even the folder";
            continue;
        }
        const fs::path file = bed.device.files.documentsFolder() / "brelix" / "brelix20262397345.png";
        ASSERT_TRUE(fs::exists(file));
        std::ifstream in(file, std::ios::binary);
        // A PNG file starts with a byte outside ASCII and then the letters PNG, so the comparison
        // skips the first byte.
        char magic[4] = {};
        in.read(magic, 4);
        EXPECT_EQ(std::string(magic + 1, 3), "PNG");
        EXPECT_EQ(bed.device.alerts.shown(),
                  (std::vector<Alert>{{"Success !", "This screen has been saved at below location \n" + bed.device.files.fullPath(file), "OK"}}));
        EXPECT_EQ(makeup(bed)->child("saveButton")->visible(), true) << "the module is left as it was";
        EXPECT_EQ(bed.game->girlLoader()->root()->game()->currentPlace(), 5);
    }
}

struct NameCase {
    platform::LocalTime time;
    const char* name;
};

TEST(PictureFileName, RunsTheMomentsNumbersTogether)
{
    // The numbers are joined without padding, and the day of the month is not among them: the 18th
    // here gives the same name as the 11th in the save test above.
    const NameCase cases[] = {
        // A Wednesday in March, 9:07:03.045.
        {{2026, 2, 18, 3, 9, 7, 3, 45}, "brelix20262397345.png"},
        // Midnight on a Sunday in January.
        {{2026, 0, 4, 0, 0, 0, 0, 0}, "brelix2026000000.png"},
        // A Saturday in December, the last millisecond of the day.
        {{2025, 11, 27, 6, 23, 59, 59, 999}, "brelix202511623595999 9.png"},
        // 1:12:05.005 and 11:02:05.005 on one day read alike.
        {{2026, 5, 10, 3, 1, 12, 5, 5}, "brelix2026531125 5.png"},
        {{2026, 5, 10, 3, 11, 2, 5, 5}, "brelix2026531125 5.png"},
    };
    for (const NameCase& c : cases) {
        std::string expected = c.name;
        std::erase(expected, ' '); // the spaces above only show where one number ends
        EXPECT_EQ(host::pictureFileName("brelix", c.time), expected);
    }
    EXPECT_EQ(host::numberedPictureFileName("brelix2026.png", 0), "brelix2026.png");
    EXPECT_EQ(host::numberedPictureFileName("brelix2026.png", 2), "brelix2026-2.png");
}

struct HandlerBed {
    platform::TemporaryFiles files;
    platform::RecordedAlerts alerts;
    platform::ManualClock clock;
    fs::path folder() const { return files.documentsFolder() / "brelix"; }
    std::vector<std::string> names() const
    {
        std::vector<std::string> found;
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(folder(), error))
            found.push_back(entry.path().filename().string());
        // Directory order is unspecified, so the names are sorted. A hyphen sorts before a full
        // stop, which puts the numbered names ahead of the plain one.
        std::sort(found.begin(), found.end());
        return found;
    }
};

std::string contents(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ImageHandler, NeverReplacesAPictureItSavedBefore)
{
    HandlerBed bed;
    bed.clock.setLocalTime({2026, 5, 10, 3, 1, 12, 5, 5});
    host::ImageHandler first(bed.files, bed.alerts, bed.clock);
    ASSERT_TRUE(first.saveImage("brelix", {'o', 'n', 'e'}));
    // 11:02:05.005 gives the same digits as 1:12:05.005, so the second save meets the first one's
    // name and must take -1. The third handler uses the unchanged clock and must go on to -2.
    bed.clock.setLocalTime({2026, 5, 10, 3, 11, 2, 5, 5});
    host::ImageHandler second(bed.files, bed.alerts, bed.clock);
    ASSERT_TRUE(second.saveImage("brelix", {'t', 'w', 'o'}));
    host::ImageHandler third(bed.files, bed.alerts, bed.clock);
    ASSERT_TRUE(third.saveImage("brelix", {'3'}));

    EXPECT_EQ(bed.names(), (std::vector<std::string>{"brelix20265311255-1.png", "brelix20265311255-2.png", "brelix20265311255.png"}));
    EXPECT_EQ(contents(bed.folder() / "brelix20265311255.png"), "one");
    EXPECT_EQ(contents(bed.folder() / "brelix20265311255-1.png"), "two");
    ASSERT_TRUE(second.imageFile());
    EXPECT_EQ(second.imageFile()->filename(), "brelix20265311255-1.png");
    EXPECT_EQ(second.byteArray(), (std::vector<std::uint8_t>{'t', 'w', 'o'}));
    ASSERT_EQ(bed.alerts.shown().size(), 3u);
    EXPECT_EQ(bed.alerts.shown()[1].message,
              "This screen has been saved at below location \n" + bed.files.fullPath(bed.folder() / "brelix20265311255-1.png"))
        << "the alert shows the real path";
}

TEST(ImageHandler, MakesTheFolderWhenItIsMissing)
{
    HandlerBed bed;
    EXPECT_FALSE(fs::exists(bed.folder()));
    host::ImageHandler handler(bed.files, bed.alerts, bed.clock);
    EXPECT_TRUE(fs::is_directory(bed.folder()));
}

enum class Fault { Folder, FolderIsAFile, Open, Write };

TEST(ImageHandler, AFailedWriteIsNoSuccessAndLeavesNoFile)
{
    for (Fault fault : {Fault::Folder, Fault::FolderIsAFile, Fault::Open, Fault::Write}) {
        SCOPED_TRACE(static_cast<int>(fault));
        HandlerBed bed;
        bed.files.setCreateFolderFails(fault == Fault::Folder);
        bed.files.setOpenFails(fault == Fault::Open);
        bed.files.setWritesFail(fault == Fault::Write);
        // The blocking file must be there before the handler is built, because the constructor
        // makes the folder.
        if (fault == Fault::FolderIsAFile)
            std::ofstream(bed.folder()) << "in the way";
        host::ImageHandler handler(bed.files, bed.alerts, bed.clock);
        EXPECT_FALSE(handler.saveImage("brelix", {1, 2, 3}));
        EXPECT_EQ(bed.alerts.shown(), (std::vector<Alert>{{"Failed !", "Cannot save this screen.", "OK"}}));
        EXPECT_FALSE(handler.imageFile());
        // With a plain file in the folder's place there is no directory to list. In the other
        // cases the list must be empty, which after a failed write means that the file begun is
        // gone again.
        if (fault != Fault::FolderIsAFile) {
            EXPECT_TRUE(bed.names().empty()) << "no partial file";
        }
    }
}

} // namespace
} // namespace host_tests
