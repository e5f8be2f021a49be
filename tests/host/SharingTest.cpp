/*
 * Checks sharing a module's end screen, from the request through the panel, login and post to the
 * alert and the analytics report. The sharing client is scripted: it answers when a test calls one
 * of its deliver functions, so a close, a second tap or a newer panel can be placed between a
 * request and its answer. What the host did is read back from the recorded set-ups, login
 * requests, posts, alerts and interactions. The rule behind many of the tests is that an answer
 * belongs to the panel that asked for it, while its alert is shown even if that panel is gone.
 */
#include "Testbed.h"
#include "host/FacebookPanel.h"
#include "host/ModuleHolder.h"
#include "module/GirlGame.h"
#include "module/GirlGameRoot.h"
#include "runtime/Diagnostics.h"

#include <gtest/gtest.h>

namespace host_tests {
namespace {

using Alert = platform::RecordedAlerts::Alert;
using platform::PostAnswer;

// Alerts are compared whole: title, text and button. The cancelled one differs from cannotShare in
// its text alone, so a test can tell a cancelled login from a failed one.
const Alert cannotShare{"Failed !", "Cannot share on facebook.", "OK"};
const Alert cancelled{"Failed !", "Cannot share on facebook. Operation has been cancelled", "OK"};
const Alert shared{"Success !", "This screen has been shared on facebook.", "OK"};
const Alert cannotCapture{"Failed !", "Cannot capture this screen.", "OK"};

// At the end screen of a module, ready to share.
struct ShareBed : Testbed {
    // The order matters: a girl can be chosen only at the line-up, and the root exists only once
    // her module is shown. Place 5 is where the module art puts the end-screen buttons.
    explicit ShareBed(const std::string& manufacturer = "Linux") : Testbed(manufacturer)
    {
        toLineUp();
        chooseGirl("varnel");
        game->girlLoader()->root()->game()->showPlace(5);
    }
    // Raises the request on the module's root instead of tapping its button, so it also works
    // while a panel lies over the module. The result is null when the host refused to open a
    // panel.
    std::shared_ptr<host::FacebookPanel> open()
    {
        raiseOnModule("SHARE_ON_FACEBOOK_BUTTON_CLICKED");
        return game->facebookPanel();
    }
    void type(const std::string& text) { game->facebookPanel()->msg()->setText(text); }
    // True means that the button was on stage and was tapped, not that a post went out.
    bool post() { return tap("sharePanel/postButton"); }
    bool close() { return tap("sharePanel/closeButton"); }
    const std::vector<Alert>& alerts() const { return device.alerts.shown(); }
    const std::vector<platform::RecordedAnalytics::Interaction>& reports() const { return device.analytics.interactions(); }
};

TEST(Sharing, WithoutTheClientOrItsNetworkNoPanelOpens)
{
    // The first round has no client at all, the second a client without the Facebook network. Both
    // have to end in the same alert and with no set-up.
    for (bool clientThere : {false, true}) {
        ShareBed bed;
        bed.device.sharing.setSupported(clientThere);
        bed.device.sharing.setFacebookSupported(false);
        EXPECT_FALSE(bed.open());
        EXPECT_EQ(bed.alerts(), std::vector<Alert>{cannotShare});
        EXPECT_TRUE(bed.device.sharing.setUps().empty());
    }
}

TEST(Sharing, EachRequestSetsTheClientUpAndOpensOnePanelOverTheModule)
{
    ShareBed bed("Linux");
    auto panel = bed.open();
    ASSERT_TRUE(panel);
    EXPECT_EQ(bed.game->children().back(), panel);
    EXPECT_EQ(bed.device.sharing.setUps(),
              (std::vector<platform::ScriptedSharingClient::SetUp>{{"app-id-from-settings", ""}}));
    bed.resize(960, 540);
    // The panel is 800 by 600. On a 960 by 540 screen the smaller ratio counts, 540 / 600 = 0.9,
    // which makes it 720 wide and leaves (960 - 720) / 2 = 120 on the left.
    EXPECT_NEAR(panel->scaleX(), 0.9, 1e-9);
    EXPECT_NEAR(panel->x(), 120, 1e-9);

    ASSERT_TRUE(bed.close());
    EXPECT_FALSE(bed.game->facebookPanel());
    EXPECT_FALSE(panel->stage());
    EXPECT_TRUE(bed.alerts().empty());
    EXPECT_TRUE(bed.device.sharing.posts().empty());

    auto second = bed.open();
    // Set-up runs per request, not once per game, so the second opening brings the count to 2.
    EXPECT_EQ(bed.device.sharing.setUps().size(), 2u);
    // A request while a panel is open leaves one panel open: the new one.
    auto third = bed.open();
    EXPECT_NE(third, second);
    EXPECT_FALSE(second->stage());
    EXPECT_EQ(bed.game->facebookPanel(), third);
    int panels = 0;
    for (const auto& child : bed.game->children())
        panels += std::dynamic_pointer_cast<host::FacebookPanel>(child) != nullptr;
    EXPECT_EQ(panels, 1);
}

TEST(Sharing, ALoggedInPlayerPostsAtOnceAndASuccessIsReportedOnce)
{
    ShareBed bed;
    bed.device.sharing.setLoggedIn(true);
    bed.open();
    bed.type("Look at her!");
    ASSERT_TRUE(bed.post());
    EXPECT_TRUE(bed.device.sharing.loginRequests().empty());
    ASSERT_EQ(bed.device.sharing.posts().size(), 1u);
    EXPECT_EQ(bed.device.sharing.posts()[0].message, "Look at her!");
    // Bytes 1 to 3 of the PNG signature spell the format's name, which shows that the post carries
    // an encoded picture.
    EXPECT_EQ(std::string(bed.device.sharing.posts()[0].png.begin() + 1, bed.device.sharing.posts()[0].png.begin() + 4), "PNG");
    EXPECT_TRUE(bed.game->facebookPanel()) << "open while the post runs";

    // The panel is still open and its button still on stage, so this tap does arrive. The count
    // staying at 1 is the panel's doing.
    bed.post();
    EXPECT_EQ(bed.device.sharing.posts().size(), 1u) << "a panel posts once";

    bed.device.sharing.deliverPostAnswer(PostAnswer::Response);
    EXPECT_EQ(bed.alerts(), std::vector<Alert>{shared});
    EXPECT_FALSE(bed.game->facebookPanel());
    EXPECT_EQ(bed.reports(), (std::vector<platform::RecordedAnalytics::Interaction>{{"other-tracking-id", "Facebook", "share"}}));
}

TEST(Sharing, AFailedPostTellsThePlayerAndReportsNothing)
{
    ShareBed bed;
    bed.device.sharing.setLoggedIn(true);
    bed.open();
    bed.post();
    bed.device.sharing.deliverPostAnswer(PostAnswer::Failure);
    EXPECT_EQ(bed.alerts(), std::vector<Alert>{cannotShare});
    EXPECT_FALSE(bed.game->facebookPanel());
    EXPECT_TRUE(bed.reports().empty());
}

TEST(Sharing, APlayerNotLoggedInLogsInWithThePublicProfileOnlyThenPostsWhatTheFieldHoldsThen)
{
    ShareBed bed;
    bed.open();
    bed.type("first words");
    bed.post();
    EXPECT_EQ(bed.device.sharing.loginRequests(), (std::vector<std::vector<std::string>>{{"public_profile"}}));
    EXPECT_TRUE(bed.device.sharing.posts().empty());
    // The text changes between the tap and the login answer. The post must carry the empty text,
    // which proves that the field is read when the login completes and not when post was tapped.
    bed.type("");
    bed.device.sharing.deliverLoggedIn();
    ASSERT_EQ(bed.device.sharing.posts().size(), 1u);
    EXPECT_EQ(bed.device.sharing.posts()[0].message, "") << "an empty message is posted as empty";
    bed.device.sharing.deliverLoggedIn();
    EXPECT_EQ(bed.device.sharing.posts().size(), 1u) << "only the login the tap asked for posts";
}

TEST(Sharing, ACancelledOrFailedLoginClosesThePanelThatAsked)
{
    for (bool cancel : {true, false}) {
        ShareBed bed;
        // Every request listens on the client, once: one answer, one alert.
        bed.open();
        // The client is set up twice before the login is answered. A listener added per opening
        // would raise two alerts, where exactly one is expected.
        bed.close();
        bed.open();
        bed.post();
        if (cancel)
            bed.device.sharing.deliverLoginCancelled();
        else
            bed.device.sharing.deliverLoginFailed();
        EXPECT_EQ(bed.alerts(), std::vector<Alert>{cancel ? cancelled : cannotShare});
        EXPECT_FALSE(bed.game->facebookPanel());
        EXPECT_TRUE(bed.device.sharing.posts().empty());
    }
}

TEST(Sharing, ALoginNoPostTapOfThisPanelAskedForPostsNothing)
{
    ShareBed bed;
    // A session the client restores by itself.
    bed.open();
    bed.device.sharing.deliverLoggedIn();
    EXPECT_TRUE(bed.device.sharing.posts().empty());
    EXPECT_TRUE(bed.game->facebookPanel());

    // The answer to a closed panel's login, while a new panel is open and nothing was tapped.
    bed.device.sharing.setLoggedIn(false);
    // The session is switched off again just before, so this tap has to ask for a login instead of
    // posting at once. Closing the panel then leaves that request unanswered.
    bed.post();
    bed.close();
    auto newer = bed.open();
    // The answer belongs to the closed panel. Neither that panel nor the newer one may turn it
    // into a post, and the newer one has to stay open.
    bed.device.sharing.deliverLoggedIn();
    EXPECT_TRUE(bed.device.sharing.posts().empty());
    EXPECT_EQ(bed.game->facebookPanel(), newer);

    // With no panel open, nothing either.
    bed.close();
    bed.device.sharing.deliverLoggedIn();
    EXPECT_TRUE(bed.device.sharing.posts().empty());
    EXPECT_TRUE(bed.alerts().empty());
}

TEST(Sharing, LateAnswersForAClosedPanelShowTheirAlertButLeaveTheNewerPanelAlone)
{
    ShareBed bed;
    bed.device.sharing.setLoggedIn(true);
    bed.open();
    bed.post();
    bed.close();
    auto newer = bed.open();
    // The first panel's post is answered while the second is on screen. The alert and the report
    // follow the post, but closing is tied to the panel that sent it.
    bed.device.sharing.deliverPostAnswer(PostAnswer::Response);
    EXPECT_EQ(bed.alerts(), std::vector<Alert>{shared});
    EXPECT_EQ(bed.game->facebookPanel(), newer) << "the newer panel stays open";
    EXPECT_EQ(bed.reports().size(), 1u) << "the post is up all the same";

    // A login asked for by a closed panel, answered while the newer one is open: alert only.
    bed.device.sharing.setLoggedIn(false);
    bed.close();
    bed.open();
    bed.post();
    bed.close();
    auto newest = bed.open();
    bed.device.sharing.deliverLoginCancelled();
    EXPECT_EQ(bed.alerts().back(), cancelled);
    EXPECT_EQ(bed.game->facebookPanel(), newest);
    // The newest panel has sent no post, so a failure arriving now must not close it either.
    bed.device.sharing.deliverPostAnswer(PostAnswer::Failure);
    EXPECT_EQ(bed.game->facebookPanel(), newest);
}

TEST(Sharing, AFailedCaptureKeepsThePanelOpenAndDeafToPost)
{
    ShareBed bed;
    bed.device.sharing.setLoggedIn(true);
    bed.open();
    // At this size the capture fails. Fitted to a height of 20 the panel would shrink to 20 / 600
    // of its size, so scale and position are set back by hand and the post button is again found
    // at its art coordinates, with its centre at 400, 420.
    bed.resize(40000, 20);
    bed.game->facebookPanel()->setScale(1);
    bed.game->facebookPanel()->setPosition(0, 0);
    bed.post();
    EXPECT_EQ(bed.alerts(), std::vector<Alert>{cannotCapture});
    EXPECT_TRUE(bed.device.sharing.posts().empty());
    ASSERT_TRUE(bed.game->facebookPanel());
    // Being present and being visible are checked separately: a panel left in place but hidden
    // after the failed capture would get past the first check and fail here.
    EXPECT_TRUE(bed.game->facebookPanel()->visible());
    // At a normal size a capture is possible again, so the missing post shows that the panel has
    // used up its one answer.
    bed.resize(800, 600);
    bed.post();
    EXPECT_TRUE(bed.device.sharing.posts().empty()) << "post answers once per panel";
    EXPECT_TRUE(bed.close());
    EXPECT_FALSE(bed.game->facebookPanel());
}

TEST(Sharing, TheTrackerFollowsThePlatformAndIsMissingWithoutAnalytics)
{
    {
        ShareBed bed("Android");
        bed.device.sharing.setLoggedIn(true);
        bed.open();
        bed.post();
        bed.device.sharing.deliverPostAnswer(PostAnswer::Response);
        EXPECT_EQ(bed.reports(), (std::vector<platform::RecordedAnalytics::Interaction>{{"android-tracking-id", "Facebook", "share"}}));
    }
    {
        // Analytics is asked at set-up: a game made where it is not supported has no tracker.
        ShareBed bed;
        // ShareBed has already made a game with analytics supported. Support is therefore switched
        // off first and the game made again, which ends at the line-up, so choosing the girl and
        // going to the end screen have to be repeated.
        bed.device.analytics.setSupported(false);
        bed.remakeGame();
        bed.chooseGirl("varnel");
        bed.game->girlLoader()->root()->game()->showPlace(5);
        bed.device.sharing.setLoggedIn(true);
        bed.open();
        bed.post();
        bed.device.sharing.deliverPostAnswer(PostAnswer::Response);
        // The missing tracker costs the report but not the player's message.
        EXPECT_EQ(bed.alerts(), std::vector<Alert>{shared});
        EXPECT_TRUE(bed.reports().empty());
    }
}

TEST(Sharing, NothingTypedOrSecretReachesTheDiagnostics)
{
    std::vector<std::string> lines;
    // Installed before the bed is made and removed after the inner block has destroyed it, so
    // lines written during set-up and teardown are searched too.
    runtime::setDiagnosticSink([&lines](const std::string& line) { lines.push_back(line); });
    {
        ShareBed bed;
        bed.open();
        bed.type("my secret words");
        bed.post();
        bed.device.sharing.deliverLoggedIn();
        bed.device.sharing.deliverPostAnswer(PostAnswer::Failure);
        bed.open();
        bed.post();
        bed.device.sharing.deliverLoginFailed();
        bed.device.sharing.deliverLoggedOut();
    }
    runtime::setDiagnosticSink({});
    for (const std::string& line : lines) {
        // The searched pieces are parts of the typed text and of the ids that Testbed puts into
        // the settings. Both analytics ids end in tracking-id, so a single search covers them.
        EXPECT_EQ(line.find("secret"), std::string::npos) << line;
        EXPECT_EQ(line.find("app-id-from-settings"), std::string::npos) << line;
        EXPECT_EQ(line.find("tracking-id"), std::string::npos) << line;
    }
}

} // namespace
} // namespace host_tests
