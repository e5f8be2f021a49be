/*
 * Checks the test doubles for sharing and analytics, which keep what they are asked so that a test
 * can read it back. The sharing client doesn't answer by itself: a post or login stays open until
 * the test calls a deliver method, which then runs the stored handler or signals the listeners.
 * Analytics gives no answers, so only the recorded interactions and trackers are compared.
 */
#include "platform/headless/RecordedAnalytics.h"
#include "platform/headless/ScriptedSharingClient.h"

#include <gtest/gtest.h>

namespace {

using platform::PostAnswer;
using platform::ScriptedSharingClient;

TEST(ScriptedSharingClient, EachPostIsAnsweredOnceInTheOrderTheTestChooses)
{
    ScriptedSharingClient client;
    std::vector<std::string> answers;
    auto record = [&](std::string name) {
        // The name is copied into the handler because the parameter is gone by the time an answer
        // comes; answers is shared by reference.
        return [&answers, name](PostAnswer a) { answers.push_back(name + (a == PostAnswer::Response ? "+" : "-")); };
    };
    client.postPhoto("first", {1, 2}, record("first"));
    client.postPhoto("", {3}, record("second"));
    EXPECT_EQ(client.unansweredPosts(), 2u);

    // The index counts posts from 0 in the order they were made, so this answers "second" while
    // "first" stays open.
    EXPECT_TRUE(client.deliverPostAnswer(PostAnswer::Failure, 1));
    EXPECT_FALSE(client.deliverPostAnswer(PostAnswer::Response, 1)); // answered already
    EXPECT_TRUE(client.deliverPostAnswer(PostAnswer::Response));     // the oldest open one
    EXPECT_FALSE(client.deliverPostAnswer(PostAnswer::Response));
    // An index beyond the last post is refused, not an error.
    EXPECT_FALSE(client.deliverPostAnswer(PostAnswer::Response, 7));
    EXPECT_EQ(answers, (std::vector<std::string>{"second-", "first+"}));
    EXPECT_EQ(client.posts()[1].message, "");
    EXPECT_EQ(client.posts()[0].png, (std::vector<std::uint8_t>{1, 2}));
}

TEST(ScriptedSharingClient, AnAnswerHandlerMayPostAgain)
{
    ScriptedSharingClient client;
    int answered = 0;
    client.postPhoto("a", {}, [&](PostAnswer) {
        ++answered;
        // The new post arrives while the client is still delivering the first answer, so delivery
        // has to cope with its posts growing meanwhile. The next delivery then reaches "b", the
        // oldest open post.
        client.postPhoto("b", {}, [&](PostAnswer) { ++answered; });
    });
    EXPECT_TRUE(client.deliverPostAnswer(PostAnswer::Response));
    EXPECT_TRUE(client.deliverPostAnswer(PostAnswer::Response));
    EXPECT_EQ(answered, 2);
}

TEST(ScriptedSharingClient, LoginRoads)
{
    ScriptedSharingClient client;
    std::vector<std::string> heard;
    int host = 0;
    client.loggedIn().add(&host, [&] { heard.push_back("in"); });
    client.loggedOut().add(&host, [&] { heard.push_back("out"); });
    client.loginCancelled().add(&host, [&] { heard.push_back("cancelled"); });
    client.loginFailed().add(&host, [&] { heard.push_back("failed"); });

    client.setUp("0000", "");
    client.logIn({"public_profile"});
    // Asking to log in changes nothing yet; only deliverLoggedIn() does.
    EXPECT_FALSE(client.isLoggedIn());
    client.deliverLoginCancelled();
    client.deliverLoginFailed();
    client.deliverLoggedIn();
    EXPECT_TRUE(client.isLoggedIn());
    client.deliverLoggedOut();
    EXPECT_FALSE(client.isLoggedIn());
    EXPECT_EQ(heard, (std::vector<std::string>{"cancelled", "failed", "in", "out"}));
    EXPECT_EQ(client.loginRequests(), (std::vector<std::vector<std::string>>{{"public_profile"}}));
    EXPECT_EQ(client.setUps(), (std::vector<ScriptedSharingClient::SetUp>{{"0000", ""}}));

    client.setFacebookSupported(false);
    EXPECT_TRUE(client.isSupported());
    EXPECT_FALSE(client.supportsFacebook());
    client.setSupported(false);
    client.setFacebookSupported(true);
    EXPECT_FALSE(client.supportsFacebook()); // no client, no network
}

TEST(RecordedAnalytics, TrackersRecordUnderTheirIdentifier)
{
    platform::RecordedAnalytics analytics;
    auto tracker = analytics.tracker("UA-2");
    ASSERT_TRUE(tracker);
    tracker->sendSocialInteraction("Facebook", "share");
    EXPECT_EQ(analytics.interactions(),
              (std::vector<platform::RecordedAnalytics::Interaction>{{"UA-2", "Facebook", "share"}}));

    analytics.setSupported(false);
    EXPECT_EQ(analytics.tracker("UA-1"), nullptr);
    // The refused request leaves no trace in the list of trackers.
    EXPECT_EQ(analytics.trackersMade(), (std::vector<std::string>{"UA-2"}));
}

} // namespace
