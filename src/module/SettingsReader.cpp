/*
 * Hands out typed fields of a JSON object and keeps the first thing that goes wrong. Typed reads
 * go through find, which marks the name as read and makes a missing field an error; the typed
 * method then checks kind and range. Readers of nested objects share the document and the error
 * with their parent, so one failure silences them all. rejectUnread belongs after the last read,
 * when an unmarked name must be an unknown field.
 */
#include "module/SettingsReader.h"

#include <cmath>
#include <sstream>

namespace frame {

namespace {

// Caps a quoted value at 40 characters: a dump of 50 is cut to its first 37 plus three dots.
std::string shown(const nlohmann::json& value)
{
    std::string text = value.dump();
    if (text.size() > 40)
        text = text.substr(0, 37) + "...";
    return text;
}

std::string numberText(double v)
{
    std::ostringstream out;
    // Stream output keeps limits short in messages: 0.1 reads "0.1", where std::to_string would
    // give "0.100000".
    out << v;
    return out.str();
}

} // namespace

// The object pointer points into the document that owner keeps alive, so a nested reader may
// outlive its parent. A null object marks a reader that has nothing to read.
SettingsReader::SettingsReader(const nlohmann::json* object, std::shared_ptr<nlohmann::json> owner, std::string fileName,
                               std::string prefix, std::shared_ptr<std::optional<SettingsError>> error)
    : m_object(object), m_owner(std::move(owner)), m_file(std::move(fileName)), m_prefix(std::move(prefix)),
      m_error(std::move(error))
{
}

SettingsReader SettingsReader::parse(const std::string& text, const std::string& fileName)
{
    auto error = std::make_shared<std::optional<SettingsError>>();
    auto document = std::make_shared<nlohmann::json>();
    try {
        *document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        *error = SettingsError{fileName, "", std::string("not valid JSON (") + e.what() + ")"};
        return SettingsReader(nullptr, document, fileName, "", error);
    }
    // Text such as [1] is valid JSON but has no fields, so it is refused here.
    if (!document->is_object()) {
        *error = SettingsError{fileName, "", "expected a JSON object, found " + std::string(document->type_name())};
        return SettingsReader(nullptr, document, fileName, "", error);
    }
    return SettingsReader(document.get(), document, fileName, "", error);
}

std::string SettingsReader::pathOf(const std::string& field) const
{
    // The root's prefix is empty, so "hair" stays as it is; the reader for "hair" turns "layout"
    // into "hair.layout".
    return m_prefix.empty() ? field : m_prefix + "." + field;
}

void SettingsReader::fail(const std::string& field, const std::string& message)
{
    // The first error wins. Callers may report more without checking, and the later ones are
    // dropped.
    if (!m_error->has_value())
        *m_error = SettingsError{m_file, pathOf(field), message};
}

bool SettingsReader::has(const std::string& field) const
{
    // Neither marks the name nor records an error, so a field only asked about here still counts
    // as unread.
    return m_object && m_object->contains(field);
}

const nlohmann::json* SettingsReader::find(const std::string& field)
{
    if (failed() || !m_object)
        return nullptr;
    m_read.insert(field);
    auto it = m_object->find(field);
    if (it == m_object->end()) {
        fail(field, "missing");
        return nullptr;
    }
    // Points into the shared document, so it holds only while that document lives unchanged.
    return &*it;
}

std::optional<std::string> SettingsReader::string(const std::string& field)
{
    const nlohmann::json* v = find(field);
    if (!v)
        return std::nullopt;
    if (!v->is_string()) {
        fail(field, "expected a string, found " + shown(*v));
        return std::nullopt;
    }
    return v->get<std::string>();
}

std::optional<double> SettingsReader::number(const std::string& field, double min, double max)
{
    const nlohmann::json* v = find(field);
    if (!v)
        return std::nullopt;
    if (!v->is_number()) {
        fail(field, "expected a number, found " + shown(*v));
        return std::nullopt;
    }
    double d = v->get<double>();
    // Both limits are allowed values. A NaN compares false with either one, so only isfinite would
    // stop it.
    if (!std::isfinite(d) || d < min || d > max) {
        fail(field, "expected a number from " + numberText(min) + " to " + numberText(max) + ", found " + shown(*v));
        return std::nullopt;
    }
    return d;
}

std::optional<int> SettingsReader::integer(const std::string& field, int min, int max)
{
    const nlohmann::json* v = find(field);
    if (!v)
        return std::nullopt;
    // The JSON type decides, not the value: 24 passes, but 24.0 is held as floating point and
    // fails.
    if (!v->is_number_integer()) {
        fail(field, "expected a whole number, found " + shown(*v));
        return std::nullopt;
    }
    // Read wide first, so that 5000000000 fails the range test instead of being cut down to some
    // int that might pass.
    auto i = v->get<long long>();
    if (i < min || i > max) {
        fail(field, "expected a whole number from " + std::to_string(min) + " to " + std::to_string(max) + ", found " +
                        shown(*v));
        return std::nullopt;
    }
    return static_cast<int>(i);
}

std::optional<bool> SettingsReader::boolean(const std::string& field)
{
    const nlohmann::json* v = find(field);
    if (!v)
        return std::nullopt;
    if (!v->is_boolean()) {
        fail(field, "expected true or false, found " + shown(*v));
        return std::nullopt;
    }
    return v->get<bool>();
}

std::optional<SettingsReader> SettingsReader::object(const std::string& field)
{
    const nlohmann::json* v = find(field);
    if (!v)
        return std::nullopt;
    if (!v->is_object()) {
        fail(field, "expected an object, found " + shown(*v));
        return std::nullopt;
    }
    // The nested reader starts with no names marked and needs its own rejectUnread; the parent
    // checks only its own level.
    return SettingsReader(v, m_owner, m_file, pathOf(field), m_error);
}

std::optional<nlohmann::json> SettingsReader::array(const std::string& field)
{
    const nlohmann::json* v = find(field);
    if (!v)
        return std::nullopt;
    if (!v->is_array()) {
        fail(field, "expected an array, found " + shown(*v));
        return std::nullopt;
    }
    // A copy, whose entries are not tracked: the caller checks them and names them in fail itself.
    return *v;
}

std::optional<int> SettingsReader::word(const std::string& field, std::initializer_list<const char*> words)
{
    std::optional<std::string> text = string(field);
    if (!text)
        return std::nullopt;
    int index = 0;
    std::string list;
    for (const char* w : words) {
        // The result is the place in the caller's list, so "colorPanel" in {"grid", "colorPanel"}
        // gives 1. Reordering a list changes what its caller gets.
        if (*text == w)
            return index;
        list += (index ? ", " : "") + std::string(w);
        ++index;
    }
    fail(field, "expected one of " + list + ", found \"" + *text + "\"");
    return std::nullopt;
}

void SettingsReader::rejectUnread()
{
    // Reads stop marking names after a failure, so an unmarked name proves nothing then.
    if (failed() || !m_object)
        return;
    for (const auto& [key, value] : m_object->items()) {
        if (!m_read.count(key)) {
            fail(key, "unknown field");
            return;
        }
    }
}

} // namespace frame
