#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The link term and campaign a tracked publisher link carries.
struct LinkTracking {
    std::string term;     // four digits
    std::string campaign; // begins with the term's four digits
    friend bool operator==(const LinkTracking&, const LinkTracking&) = default;
};

// The settings of the build, read from its one settings file: identifiers of the services and
// the publisher's addresses. Nothing here is ever written to the diagnostics.
struct BuildSettings {
    std::string applicationAddress;  // the application's own address, scheme://host/path
    std::string facebookAppId;       // FACEBOOK_APP_ID
    std::string androidAnalyticsId;  // ANDROID_ANALYTICS_ID
    std::string iosAnalyticsId;      // IOS_ANALYTICS_ID, used on every platform but Android
    std::string publisherSite;       // the publisher's site, without a trailing "/"
    std::string familyTag;           // the product family's tag on that site
    std::string socialPage;          // the publisher's page on the social network
    LinkTracking secondHomeLink;     // the extra tracked home link one module carries
    std::map<std::string, LinkTracking> moduleLinks; // by module key

    struct Result;
    static Result parse(std::string_view json, const std::string& sourceName);
    static Result load(const std::filesystem::path& file);
};

// A loaded settings file, or the reason it could not be used (naming the file and the field).
struct BuildSettings::Result {
    std::optional<BuildSettings> settings;
    std::string error;
};

} // namespace platform
