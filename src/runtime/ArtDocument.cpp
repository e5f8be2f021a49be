#include "runtime/ArtDocument.h"

namespace runtime {

namespace {

using nlohmann::json;

// Builds the tree through nlohmann's own DOM builder, counting the depth on the way, and keeps
// the first error as text instead of throwing it.
class BoundedSax {
public:
    BoundedSax(json& result, std::size_t inputSize) : m_builder(result, false), m_inputSize(inputSize) {}

    bool null() { return m_builder.null(); }
    bool boolean(bool v) { return m_builder.boolean(v); }
    bool number_integer(json::number_integer_t v) { return m_builder.number_integer(v); }
    bool number_unsigned(json::number_unsigned_t v) { return m_builder.number_unsigned(v); }
    bool number_float(json::number_float_t v, const json::string_t& s) { return m_builder.number_float(v, s); }
    bool string(json::string_t& v) { return m_builder.string(v); }
    bool binary(json::binary_t&) { return fail("byte strings are not part of the format"); }
    bool key(json::string_t& v) { return m_builder.key(v); }
    bool start_object(std::size_t length) { return open(length) && m_builder.start_object(length); }
    bool end_object()
    {
        --m_depth;
        return m_builder.end_object();
    }
    bool start_array(std::size_t length) { return open(length) && m_builder.start_array(length); }
    bool end_array()
    {
        --m_depth;
        return m_builder.end_array();
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e)
    {
        return fail(e.what());
    }

    const std::string& error() const { return m_error; }

private:
    bool open(std::size_t length)
    {
        if (++m_depth > ArtDocument::kMaxDepth)
            return fail("nested deeper than " + std::to_string(ArtDocument::kMaxDepth) + " levels");
        // Every element takes at least one byte, so a longer declared length is a lie.
        if (length != static_cast<std::size_t>(-1) && length > m_inputSize)
            return fail("declared length " + std::to_string(length) + " exceeds the input");
        return true;
    }
    bool fail(std::string message)
    {
        if (m_error.empty())
            m_error = std::move(message);
        return false;
    }

    nlohmann::detail::json_sax_dom_parser<json> m_builder;
    std::size_t m_inputSize;
    int m_depth = 0;
    std::string m_error;
};

template <class Input>
std::optional<json> parse(const Input& input, nlohmann::detail::input_format_t format, std::string* error)
{
    if (input.size() > ArtDocument::kMaxInputBytes) {
        *error = "larger than " + std::to_string(ArtDocument::kMaxInputBytes >> 20) + " MiB";
        return std::nullopt;
    }
    json result;
    BoundedSax sax(result, input.size());
    const bool ok = json::sax_parse(input.begin(), input.end(), &sax, format, true);
    if (!ok || result.is_discarded()) {
        *error = sax.error().empty() ? "unreadable" : sax.error();
        return std::nullopt;
    }
    return result;
}

} // namespace

std::optional<json> ArtDocument::parseJson(const std::string& text, std::string* error)
{
    return parse(text, nlohmann::detail::input_format_t::json, error);
}

std::optional<json> ArtDocument::parseCbor(const std::vector<std::uint8_t>& bytes, std::string* error)
{
    return parse(bytes, nlohmann::detail::input_format_t::cbor, error);
}

} // namespace runtime
