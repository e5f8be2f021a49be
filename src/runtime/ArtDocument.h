#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

// A parsed art file: a compact, read-only tree of values, decoded from JSON or CBOR by
// nlohmann-json's event parser. Two flat arrays instead of a tree of maps make a large library
// cheap to build, read and free. The parser refuses trees nested deeper than the format can use
// (the CBOR decoder recurses, so a hostile file could exhaust the stack) and lengths larger than
// the input could hold.
class ArtDocument {
public:
    static constexpr int kMaxDepth = 32;
    static constexpr std::size_t kMaxInputBytes = 64u << 20;

    enum class Type : std::uint8_t { Null, Boolean, Number, String, Array, Object };

private:
    static constexpr std::uint32_t kNone = 0xffffffffu;

    struct Node {
        Type type = Type::Null;
        double number = 0; // numbers; booleans as 0 or 1
        std::uint32_t first = kNone, next = kNone, size = 0;
        std::uint32_t keyOffset = 0, keyLength = 0;
        std::uint32_t textOffset = 0, textLength = 0;
    };

public:

    // One value of the tree; a default one stands for "absent".
    class Value {
    public:
        Value() = default;
        explicit operator bool() const { return m_doc != nullptr; }
        Type type() const { return node().type; }
        bool isObject() const { return type() == Type::Object; }
        bool isArray() const { return type() == Type::Array; }
        bool isNumber() const { return type() == Type::Number; }
        bool isString() const { return type() == Type::String; }
        bool isBoolean() const { return type() == Type::Boolean; }
        const char* typeName() const;

        double number() const { return node().number; }
        bool boolean() const { return node().number != 0; }
        std::string_view string() const { return m_doc->text(node().textOffset, node().textLength); }
        std::size_t size() const { return node().size; } // members of an object, elements of an array

        // Children in order: for (Value v = x.first(); v; v = v.next()).
        Value first() const { return at(node().first); }
        Value next() const { return at(node().next); }
        std::string_view key() const { return m_doc->text(node().keyOffset, node().keyLength); } // of an object member
        Value member(std::string_view key) const; // the first member of that name, or absent

    private:
        friend class ArtDocument;
        Value(const ArtDocument* doc, std::uint32_t index) : m_doc(doc), m_index(index) {}
        Value at(std::uint32_t index) const { return index == kNone ? Value() : Value(m_doc, index); }
        const Node& node() const { return m_doc->m_nodes[m_index]; }

        const ArtDocument* m_doc = nullptr;
        std::uint32_t m_index = 0;
    };

    static std::optional<ArtDocument> parseJson(const std::string& text, std::string* error);
    static std::optional<ArtDocument> parseCbor(const std::vector<std::uint8_t>& bytes, std::string* error);

    Value root() const { return m_nodes.empty() ? Value() : Value(this, 0); }

private:
    friend class ArtDocumentBuilder;

    std::string_view text(std::uint32_t offset, std::uint32_t length) const { return {m_text.data() + offset, length}; }

    std::vector<Node> m_nodes;
    std::string m_text; // every key and string, one after another
};

} // namespace runtime
