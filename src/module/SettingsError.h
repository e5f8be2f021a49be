#pragma once

#include <string>

namespace frame {

// A settings file that cannot be used: which file, which field (dotted path, e.g. "hair.layout";
// empty for the file as a whole) and what is wrong with it.
struct SettingsError {
    std::string file;
    std::string field;
    std::string message;

    std::string toString() const;
};

} // namespace frame

#include <optional>

namespace frame {

// What a settings loader gives: the value, or the error and no value.
template <class T> struct SettingsResult {
    std::optional<T> value;
    std::optional<SettingsError> error;
    explicit operator bool() const { return value.has_value(); }
};

} // namespace frame
