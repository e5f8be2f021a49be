#include "platform/BuildSettings.h"

#include "platform/WebAddress.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace platform {

namespace {

using Json = nlohmann::json;

// Reads fields of one JSON object and remembers the first problem. Messages name fields, never
// their values, since some values are identifiers that are not to be shown.
class FieldReader {
public:
    FieldReader(const Json& object, std::string path, std::string& error)
        : m_object(object), m_path(std::move(path)), m_error(error)
    {
    }

    std::string text(const char* field)
    {
        if (!m_error.empty())
            return {};
        auto found = m_object.find(field);
        if (found == m_object.end()) {
            fail(field, "is missing");
            return {};
        }
        if (!found->is_string() || found->get_ref<const std::string&>().empty()) {
            fail(field, "must be a non-empty text");
            return {};
        }
        return found->get<std::string>();
    }

    std::string webAddress(const char* field)
    {
        std::string value = text(field);
        if (m_error.empty() && !isWebAddress(value))
            fail(field, "must be an http or https address");
        return value;
    }

    const Json* object(const char* field)
    {
        if (!m_error.empty())
            return nullptr;
        auto found = m_object.find(field);
        if (found == m_object.end() || !found->is_object()) {
            fail(field, found == m_object.end() ? "is missing" : "must be an object");
            return nullptr;
        }
        return &*found;
    }

    void fail(const std::string& field, const std::string& problem)
    {
        if (m_error.empty())
            m_error = m_path + field + " " + problem;
    }

    const std::string& path() const { return m_path; }

private:
    const Json& m_object;
    std::string m_path;
    std::string& m_error;
};

bool isFourDigits(const std::string& s)
{
    return s.size() == 4 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Campaign tags go into an address unescaped, so they may hold only characters that need none.
bool isPlainTag(const std::string& s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
    });
}

LinkTracking readTracking(const Json& object, const std::string& path, std::string& error)
{
    FieldReader reader(object, path, error);
    LinkTracking tracking{reader.text("term"), reader.text("campaign")};
    if (!error.empty())
        return tracking;
    if (!isFourDigits(tracking.term))
        reader.fail("term", "must be four digits");
    else if (!isPlainTag(tracking.campaign))
        reader.fail("campaign", "may hold only letters, digits, '_', '-' and '.'");
    else if (tracking.campaign.compare(0, 4, tracking.term) != 0)
        reader.fail("campaign", "must begin with the term's four digits");
    return tracking;
}

bool isModuleKey(const std::string& key)
{
    return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

} // namespace

BuildSettings::Result BuildSettings::parse(std::string_view json, const std::string& sourceName)
{
    Json document = Json::parse(json.begin(), json.end(), nullptr, false);
    if (document.is_discarded())
        return {std::nullopt, sourceName + ": not valid JSON"};
    if (!document.is_object())
        return {std::nullopt, sourceName + ": the settings must be a JSON object"};

    std::string error;
    BuildSettings settings;
    FieldReader top(document, sourceName + ": ", error);
    settings.applicationAddress = top.text("applicationAddress");
    settings.facebookAppId = top.text("FACEBOOK_APP_ID");
    settings.androidAnalyticsId = top.text("ANDROID_ANALYTICS_ID");
    settings.iosAnalyticsId = top.text("IOS_ANALYTICS_ID");
    if (error.empty() && settings.applicationAddress.find("://") == std::string::npos)
        top.fail("applicationAddress", "must have the form scheme://host/path");

    if (const Json* publisher = top.object("publisher")) {
        FieldReader reader(*publisher, sourceName + ": publisher.", error);
        settings.publisherSite = reader.webAddress("site");
        while (settings.publisherSite.size() > 1 && settings.publisherSite.back() == '/')
            settings.publisherSite.pop_back();
        settings.familyTag = reader.text("familyTag");
        if (error.empty() && !isPlainTag(settings.familyTag))
            reader.fail("familyTag", "may hold only letters, digits, '_', '-' and '.'");
        settings.socialPage = reader.webAddress("socialPage");
        if (const Json* second = reader.object("secondHomeLink"))
            settings.secondHomeLink = readTracking(*second, reader.path() + "secondHomeLink.", error);
    }

    if (const Json* links = top.object("moduleLinks")) {
        for (const auto& [key, value] : links->items()) {
            if (!error.empty())
                break;
            std::string path = sourceName + ": moduleLinks." + key;
            if (!isModuleKey(key))
                error = path + " is not a module key (lower-case letters only)";
            else if (!value.is_object())
                error = path + " must be an object";
            else
                settings.moduleLinks[key] = readTracking(value, path + ".", error);
        }
    }

    if (!error.empty())
        return {std::nullopt, error};
    return {std::move(settings), {}};
}

BuildSettings::Result BuildSettings::load(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return {std::nullopt, file.string() + ": cannot be read"};
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad())
        return {std::nullopt, file.string() + ": cannot be read"};
    return parse(text.str(), file.string());
}

} // namespace platform
