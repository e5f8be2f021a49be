#pragma once

#include "module/SettingsError.h"

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace frame {

// Reads the fields of one JSON object of a settings file, checking each one's presence, type and
// range. The first fault is kept (naming the file and the field's dotted path) and every later read
// then yields nothing, so a caller reads all fields and looks at error() once at the end.
class SettingsReader {
public:
    // Parses a whole file; a text that is not a JSON object gives a reader that has failed.
    static SettingsReader parse(const std::string& text, const std::string& fileName);

    std::optional<std::string> string(const std::string& field);
    std::optional<int> integer(const std::string& field, int min, int max);
    std::optional<double> number(const std::string& field, double min, double max);
    std::optional<bool> boolean(const std::string& field);
    std::optional<SettingsReader> object(const std::string& field);
    std::optional<nlohmann::json> array(const std::string& field); // the raw array, for the caller

    // One of a fixed set of words, returned as its index in the set.
    std::optional<int> word(const std::string& field, std::initializer_list<const char*> words);

    bool has(const std::string& field) const;
    std::string pathOf(const std::string& field) const;

    // Reports every field of the object that was never read as unknown: a typo must not pass.
    void rejectUnread();
    void fail(const std::string& field, const std::string& message);

    bool failed() const { return m_error->has_value(); }
    const std::optional<SettingsError>& error() const { return *m_error; }

private:
    SettingsReader(const nlohmann::json* object, std::shared_ptr<nlohmann::json> owner, std::string fileName,
                   std::string prefix, std::shared_ptr<std::optional<SettingsError>> error);
    const nlohmann::json* find(const std::string& field);

    const nlohmann::json* m_object;
    std::shared_ptr<nlohmann::json> m_owner; // keeps the parsed document alive for nested readers
    std::string m_file;
    std::string m_prefix;
    std::set<std::string> m_read;
    std::shared_ptr<std::optional<SettingsError>> m_error;
};

} // namespace frame
