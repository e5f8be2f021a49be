/*
 * Checks the reader of the build settings: the project's real file loads, a full sample lands in
 * the right fields, and broken input gives an exact error with no settings. Most failures come
 * from a table whose entries either edit a copy of the valid sample or supply raw text. The
 * messages are compared whole, so changing their wording means changing the table too.
 */
#include "platform/BuildSettings.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

using platform::BuildSettings;
using Json = nlohmann::json;

// Gives a fresh object on each call, which the error cases then edit. The publisher's site ends in
// a slash on purpose, so that the field test can see it removed. The app id is text; the same
// digits as a JSON number are one of the error cases.
Json validSettings()
{
    return Json::parse(R"({
      "applicationAddress": "https://games.example.com/folder/main",
      "FACEBOOK_APP_ID": "123456789",
      "ANDROID_ANALYTICS_ID": "UA-1",
      "IOS_ANALYTICS_ID": "UA-2",
      "publisher": {"site": "https://www.example.com/", "familyTag": "girl-games",
                    "socialPage": "https://social.example.com/p",
                    "secondHomeLink": {"term": "0100", "campaign": "0100_home"}},
      "moduleLinks": {"varnel": {"term": "0008", "campaign": "0008_varnel"}}
    })");
}

TEST(BuildSettings, TheProjectsOwnFileLoads)
{
    // The source folder macro is joined to the path as a string literal, so the test finds the
    // file whatever the working directory is.
    auto result = BuildSettings::load(GG_SOURCE_DIR "/config/build-settings.json");
    ASSERT_TRUE(result.settings) << result.error;
    // Tied to the file's content: adding or removing a module link there means changing this
    // count.
    EXPECT_EQ(result.settings->moduleLinks.size(), 12u);
}

TEST(BuildSettings, ReadsEveryField)
{
    auto result = BuildSettings::parse(validSettings().dump(), "settings.json");
    ASSERT_TRUE(result.settings) << result.error;
    const BuildSettings& s = *result.settings;
    EXPECT_EQ(s.applicationAddress, "https://games.example.com/folder/main");
    EXPECT_EQ(s.facebookAppId, "123456789");
    EXPECT_EQ(s.androidAnalyticsId, "UA-1");
    EXPECT_EQ(s.iosAnalyticsId, "UA-2");
    EXPECT_EQ(s.publisherSite, "https://www.example.com"); // the home page adds its own "/"
    EXPECT_EQ(s.familyTag, "girl-games");
    EXPECT_EQ(s.socialPage, "https://social.example.com/p");
    EXPECT_EQ(s.secondHomeLink, (platform::LinkTracking{"0100", "0100_home"}));
    // at() throws on a missing key, so a lost link fails the test and is not silently inserted as
    // an empty entry.
    EXPECT_EQ(s.moduleLinks.at("varnel"), (platform::LinkTracking{"0008", "0008_varnel"}));
}

TEST(BuildSettings, ErrorsNameTheFileAndTheFieldButNoValue)
{
    // Each entry uses one of two sources: with a change the text is null, and with a text the
    // function is empty. A change should break one rule only, or the expected message depends on
    // the order of checks. The short term is such a case: "0008_varnel" does not begin with "08"
    // either, so the term must be judged before the campaign. By contrast "0100&x=1" begins with
    // the right digits and can fail only on its characters.
    struct Case {
        const char* what;
        std::function<void(Json&)> change; // empty: the text below is the whole file
        const char* text;
        const char* expected;
    } cases[] = {
        {"malformed", {}, "{\"applicationAddress\": ", "s.json: not valid JSON"},
        {"not an object", {}, "[1, 2]", "s.json: the settings must be a JSON object"},
        {"missing id", [](Json& j) { j.erase("FACEBOOK_APP_ID"); }, nullptr, "s.json: FACEBOOK_APP_ID is missing"},
        {"id of the wrong kind", [](Json& j) { j["FACEBOOK_APP_ID"] = 123456789; }, nullptr,
         "s.json: FACEBOOK_APP_ID must be a non-empty text"},
        {"address without scheme", [](Json& j) { j["applicationAddress"] = "main"; }, nullptr,
         "s.json: applicationAddress must have the form scheme://host/path"},
        {"site not on the web", [](Json& j) { j["publisher"]["site"] = "file:///x"; }, nullptr,
         "s.json: publisher.site must be an http or https address"},
        {"no publisher", [](Json& j) { j.erase("publisher"); }, nullptr, "s.json: publisher is missing"},
        {"short term", [](Json& j) { j["moduleLinks"]["varnel"]["term"] = "08"; }, nullptr,
         "s.json: moduleLinks.varnel.term must be four digits"},
        {"campaign of another term", [](Json& j) { j["moduleLinks"]["varnel"]["campaign"] = "0009_varnel"; }, nullptr,
         "s.json: moduleLinks.varnel.campaign must begin with the term's four digits"},
        {"campaign needing escapes", [](Json& j) { j["publisher"]["secondHomeLink"]["campaign"] = "0100&x=1"; },
         nullptr, "s.json: publisher.secondHomeLink.campaign may hold only letters, digits, '_', '-' and '.'"},
        {"bad module key", [](Json& j) { j["moduleLinks"]["../x"] = {{"term", "0001"}, {"campaign", "0001"}}; },
         nullptr, "s.json: moduleLinks.../x is not a module key (lower-case letters only)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A std::string must not be built from a null pointer, which is what the entries with a
        // change hold here.
        std::string text = c.text ? c.text : "";
        if (c.change) {
            Json j = validSettings();
            c.change(j);
            text = j.dump();
        }
        auto result = BuildSettings::parse(text, "s.json");
        EXPECT_FALSE(result.settings);
        EXPECT_EQ(result.error, c.expected);
        // The sample's app id must not leak into any message, not even when that very field is at
        // fault.
        EXPECT_EQ(result.error.find("123456789"), std::string::npos);
    }
}

TEST(BuildSettings, AMissingFileIsAnError)
{
    auto result = BuildSettings::load("no-such-folder/settings.json");
    EXPECT_FALSE(result.settings);
    // The path appears as it was passed in, not made absolute.
    EXPECT_EQ(result.error, "no-such-folder/settings.json: cannot be read");
}

} // namespace
