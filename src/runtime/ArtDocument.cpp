/*
 * Decodes JSON or CBOR into the flat node and text arrays of an ArtDocument. parse() checks the
 * input size and runs nlohmann's event parser, which calls the builder once per value, key and
 * bracket. The builder appends a node for each value and links it to its parent and previous
 * sibling by index, using a stack of open containers. Any handler that returns false stops the
 * parse, and the first message recorded becomes the caller's error.
 */
#include "runtime/ArtDocument.h"

#include <nlohmann/json.hpp>

namespace runtime {

// Receives nlohmann-json's parse events and appends the values to a document. Keeps the first
// error as text instead of throwing it.
class ArtDocumentBuilder {
public:
    using json = nlohmann::json;

    ArtDocumentBuilder(ArtDocument& doc, std::size_t inputSize) : m_doc(doc), m_inputSize(inputSize)
    {
        // A starting guess of one value per 32 bytes: 3200 bytes of input reserve 116 nodes. The
        // array still grows when there are more.
        m_doc.m_nodes.reserve(inputSize / 32 + 16);
        m_doc.m_text.reserve(inputSize);
    }

    bool null() { return add(ArtDocument::Type::Null, 0); }
    bool boolean(bool v) { return add(ArtDocument::Type::Boolean, v ? 1 : 0); }
    bool number_integer(json::number_integer_t v) { return add(ArtDocument::Type::Number, static_cast<double>(v)); }
    bool number_unsigned(json::number_unsigned_t v) { return add(ArtDocument::Type::Number, static_cast<double>(v)); }
    bool number_float(json::number_float_t v, const json::string_t&) { return add(ArtDocument::Type::Number, v); }
    bool string(json::string_t& v)
    {
        if (!add(ArtDocument::Type::String, 0))
            return false;
        // add() has just appended this string's node, so it is the last one. Only its text range
        // remains to be filled in.
        auto& node = m_doc.m_nodes.back();
        node.textOffset = append(v);
        node.textLength = static_cast<std::uint32_t>(v.size());
        return true;
    }
    bool binary(json::binary_t&) { return fail("byte strings are not part of the format"); }
    // The key arrives before its value and is held here until add() stores it. A nested container
    // is added as soon as it opens, before its own keys overwrite these fields.
    bool key(json::string_t& v)
    {
        m_keyOffset = append(v);
        m_keyLength = static_cast<std::uint32_t>(v.size());
        return true;
    }
    bool start_object(std::size_t length) { return open(ArtDocument::Type::Object, length); }
    bool end_object() { return close(); }
    bool start_array(std::size_t length) { return open(ArtDocument::Type::Array, length); }
    bool end_array() { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) { return fail(e.what()); }

    const std::string& error() const { return m_error; }

private:
    // A container still being read. It holds indices, not pointers, because m_nodes may move as it
    // grows; `last` lets the next child be linked without walking the chain.
    struct Open {
        std::uint32_t node;
        std::uint32_t last = ArtDocument::kNone;
    };

    // Returns an offset, which stays valid when m_text is reallocated.
    std::uint32_t append(const std::string& s)
    {
        const auto offset = static_cast<std::uint32_t>(m_doc.m_text.size());
        m_doc.m_text += s;
        return offset;
    }

    bool add(ArtDocument::Type type, double number)
    {
        // Each value takes at least one byte of input, which bounds the node count whatever
        // lengths a file declares.
        if (m_doc.m_nodes.size() >= m_inputSize + 1)
            return fail("more values than the input could hold");
        const auto index = static_cast<std::uint32_t>(m_doc.m_nodes.size());
        ArtDocument::Node& node = m_doc.m_nodes.emplace_back();
        node.type = type;
        node.number = number;
        // For [10, 20] the array is node 0, its `first` is 1, node 1's `next` is 2 and its size
        // ends at 2. The references are taken after emplace_back, which could have moved the
        // nodes.
        if (!m_open.empty()) {
            Open& parent = m_open.back();
            ArtDocument::Node& p = m_doc.m_nodes[parent.node];
            if (p.type == ArtDocument::Type::Object) {
                node.keyOffset = m_keyOffset;
                node.keyLength = m_keyLength;
            }
            if (parent.last == ArtDocument::kNone)
                p.first = index;
            else
                m_doc.m_nodes[parent.last].next = index;
            parent.last = index;
            ++p.size;
        }
        return true;
    }

    // Refuses a container when 32 are already open. A length of -1 means the parser does not know
    // it, as with JSON, so the length check is skipped.
    bool open(ArtDocument::Type type, std::size_t length)
    {
        if (m_open.size() >= static_cast<std::size_t>(ArtDocument::kMaxDepth))
            return fail("nested deeper than " + std::to_string(ArtDocument::kMaxDepth) + " levels");
        // Every element takes at least one byte, so a longer declared length is a lie.
        if (length != static_cast<std::size_t>(-1) && length > m_inputSize)
            return fail("declared length " + std::to_string(length) + " exceeds the input");
        if (!add(type, 0))
            return false;
        // Pushed only after add(), so the container is linked to its parent and not to itself.
        m_open.push_back({static_cast<std::uint32_t>(m_doc.m_nodes.size() - 1)});
        return true;
    }

    bool close()
    {
        m_open.pop_back();
        return true;
    }

    // Keeps the first message, since a later one may only be a consequence of it. Always returns
    // false, so that handlers can return its result directly.
    bool fail(std::string message)
    {
        if (m_error.empty())
            m_error = std::move(message);
        return false;
    }

    ArtDocument& m_doc;
    std::size_t m_inputSize;
    std::vector<Open> m_open;
    std::uint32_t m_keyOffset = 0, m_keyLength = 0;
    std::string m_error;
};

namespace {

// The size is checked first because the builder reserves memory in proportion to it.
template <class Input>
std::optional<ArtDocument> parse(const Input& input, nlohmann::detail::input_format_t format, std::string* error)
{
    if (input.size() > ArtDocument::kMaxInputBytes) {
        *error = "larger than " + std::to_string(ArtDocument::kMaxInputBytes >> 20) + " MiB";
        return std::nullopt;
    }
    ArtDocument doc;
    ArtDocumentBuilder builder(doc, input.size());
    // The final `true` makes the parser strict: anything left after the first complete value is an
    // error.
    const bool ok = nlohmann::json::sax_parse(input.begin(), input.end(), &builder, format, true);
    if (!ok || !doc.root()) {
        *error = builder.error().empty() ? "unreadable" : builder.error();
        return std::nullopt;
    }
    // A Value points at the document it was taken from, so take Values only once the document is
    // where it will stay.
    return doc;
}

} // namespace

// Needs a present Value, since an absent one has no node to read. The wording fits into messages
// such as "expected a number".
const char* ArtDocument::Value::typeName() const
{
    switch (type()) {
    case Type::Null:
        return "null";
    case Type::Boolean:
        return "a boolean";
    case Type::Number:
        return "a number";
    case Type::String:
        return "a string";
    case Type::Array:
        return "an array";
    case Type::Object:
        break;
    }
    return "an object";
}

// Walks the children in order, so the cost grows with their number. Array elements have an empty
// key, and a value without children gives an absent result.
ArtDocument::Value ArtDocument::Value::member(std::string_view name) const
{
    for (Value v = first(); v; v = v.next())
        if (v.key() == name)
            return v;
    return {};
}

// `error` must not be null: it is written on failure and left alone on success.
std::optional<ArtDocument> ArtDocument::parseJson(const std::string& text, std::string* error)
{
    return parse(text, nlohmann::detail::input_format_t::json, error);
}

std::optional<ArtDocument> ArtDocument::parseCbor(const std::vector<std::uint8_t>& bytes, std::string* error)
{
    return parse(bytes, nlohmann::detail::input_format_t::cbor, error);
}

} // namespace runtime
