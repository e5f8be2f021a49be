/*
 * Turns a parsed ArtDocument into an ArtLibrary, checking types, ranges, names and references on
 * the way. ArtReader::read runs a Reader, which wraps each object of the document in a Fields to
 * refuse unexpected keys and fetch typed values with fallbacks. Shapes and symbols are read first;
 * references, starting looks and masks are checked once all names are known, and nesting comes
 * last. A failed check throws a Fault, which unwinds to ArtReader::read and is joined there with
 * the symbol name the Reader kept as its context.
 */
#include "runtime/ArtReader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <unordered_map>
#include <utility>

namespace runtime {

namespace {

// The limits of docs/art-format.md. They are far above anything the art generator writes and
// keep a damaged or hostile file from asking for absurd amounts of memory or time.
constexpr double kMaxCoordinate = 1e6;
constexpr double kMaxScale = 1e4;
constexpr double kMaxRotation = 1e5;
// Besides limiting lookCount, this serves as a generous first range for other look numbers and for
// the version, so that a more specific message can follow.
constexpr int kMaxLooks = 10000;
constexpr double kMaxStepRate = 1000;
constexpr double kMaxStrokeWidth = 1e4;
constexpr double kMaxTextSize = 1e4;
constexpr double kMaxTextBox = 1e6;
// Applies to each collection separately: shapes, symbols, the items of one shape, and the places
// or instances of one symbol.
constexpr std::size_t kMaxEntries = 100000;
constexpr std::size_t kMaxStops = 256;
constexpr std::size_t kMaxName = 1000;
constexpr std::size_t kMaxText = 1000000;
constexpr int kMaxNesting = 64;
// Bounds the sum built up in checkNesting, which counts a nested symbol again for every instance
// of it.
constexpr long long kMaxExpandedObjects = 1000000;

// Thrown inside this file only, caught by ArtReader::read: the checks read top to bottom
// instead of testing a result after every field.
struct Fault {
    std::string field;
    std::string message;
};

// Being noreturn, it lets value-returning functions such as Fields::choice end in a call to it
// without a return statement.
[[noreturn]] void fail(std::string field, std::string message) { throw Fault{std::move(field), std::move(message)}; }

using Value = ArtDocument::Value;
using Type = ArtDocument::Type;

std::string numberText(double v)
{
    if (!std::isfinite(v))
        return "a number that is not finite";
    // Whole numbers print without a fraction or exponent, so a limit of 1e6 reads "1000000". The
    // 1e15 bound also keeps the cast within long long.
    if (v == std::floor(v) && std::abs(v) < 1e15)
        return std::to_string(static_cast<long long>(v));
    // to_chars writes the shortest text that reads back as the same double, for example "0.5"; 32
    // characters are enough for any double. It adds no terminator, so the end pointer marks the
    // length.
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, v).ptr);
}

// Names a field for an error; the text is only built when there is one.
struct FieldName {
    // A reference and a view, not copies: a FieldName is meant to live only for the call it is
    // passed to and must not outlive the path or key it names.
    const std::string& at;
    std::string_view key;
    int index = -1; // an element of an array field

    // Joins path, key and index: "items[2]" with key "path" gives "items[2].path", and key "from"
    // with index 1 under an empty path gives "from[1]". The dot is left out when either side is
    // empty.
    std::string str() const
    {
        std::string out = at;
        if (!key.empty()) {
            if (!out.empty())
                out += '.';
            out += key;
        }
        if (index >= 0)
            out += "[" + std::to_string(index) + "]";
        return out;
    }
};

// Both limits are inclusive. Every numeric field passes through here, directly or by way of
// checkedInteger.
double checkedNumber(const Value& v, const FieldName& name, double min, double max)
{
    if (!v.isNumber())
        fail(name.str(), std::string("must be a number, not ") + v.typeName());
    const double d = v.number();
    // Must precede the range test: a NaN compares false with both limits and would pass it.
    if (!std::isfinite(d))
        fail(name.str(), "must be a finite number");
    if (d < min || d > max)
        fail(name.str(), "must be between " + numberText(min) + " and " + numberText(max) + ", not " + numberText(d));
    return d;
}

// A whole value is accepted however it was written, so 2.0 reads as 2 while 2.5 is refused. Since
// min and max are ints and the range is checked first, the final cast cannot overflow.
int checkedInteger(const Value& v, const FieldName& name, int min, int max)
{
    const double d = checkedNumber(v, name, min, max);
    if (d != std::floor(d))
        fail(name.str(), "must be a whole number, not " + numberText(d));
    return static_cast<int>(d);
}

// Hands back a view instead of a copy, so that choice and color can inspect the text without
// allocating; Fields::string makes the copy for text that is kept.
std::string_view checkedString(const Value& v, const FieldName& name, std::size_t maxLength)
{
    if (!v.isString())
        fail(name.str(), std::string("must be a string, not ") + v.typeName());
    if (v.string().size() > maxLength)
        fail(name.str(), "is longer than " + std::to_string(maxLength) + " characters");
    return v.string();
}

// One object of the file, with the path of fields that leads to it.
class Fields {
public:
    // Rejecting anything but an object here lets the other methods look up members without testing
    // the type again. The path may be empty, as it is for the root and for a symbol, whose name is
    // reported separately.
    Fields(const Value& value, std::string at) : m_value(value), m_at(std::move(at))
    {
        if (!value.isObject())
            fail(m_at, std::string("must be an object, not ") + value.typeName());
    }

    std::string field(std::string_view key) const { return FieldName{m_at, key}.str(); }

    // Refuses keys the format does not have here, and keys given twice, and files each member
    // under its key's place in `keys`, so that reading a field needs no search of the document.
    void allow(std::initializer_list<std::string_view> keys)
    {
        // Keys beyond kMaxKeys are not stored and would then be refused as unknown, so a key list
        // must stay within that limit; the longest one here, for instances, has 21.
        m_keyCount = 0;
        for (std::string_view k : keys)
            if (m_keyCount < kMaxKeys)
                m_keys[m_keyCount++] = k;
        // The slots must start empty, because a filled slot is what reveals a repeated key.
        m_slots.fill({});
        m_allowed = true;
        for (Value v = m_value.first(); v; v = v.next()) {
            const std::size_t slot = slotOf(v.key());
            if (slot == m_keyCount)
                fail(field(v.key()), "unknown field");
            if (m_slots[slot])
                fail(field(v.key()), "given twice");
            m_slots[slot] = v;
        }
    }

    // Works before allow as well, by searching the document. readFill depends on that: it has to
    // read "kind" before it knows which keys to allow.
    Value find(const char* key) const
    {
        if (!m_allowed)
            return m_value.member(key);
        // The reading code names fields with the same literals it allowed, so comparing the
        // pointers usually settles it; the text decides otherwise.
        for (std::size_t i = 0; i < m_keyCount; ++i)
            if (m_keys[i].data() == key)
                return m_slots[i];
        // A key that was not allowed gives an empty Value and so looks like an absent field.
        const std::size_t slot = slotOf(key);
        return slot < m_keyCount ? m_slots[slot] : Value();
    }

    // The fallback is returned as it is, without a range check; the same holds for integer below.
    double number(const char* key, double fallback, double min, double max) const
    {
        const Value v = find(key);
        return v ? checkedNumber(v, {m_at, key}, min, max) : fallback;
    }

    int integer(const char* key, int fallback, int min, int max) const
    {
        const Value v = find(key);
        return v ? checkedInteger(v, {m_at, key}, min, max) : fallback;
    }

    bool boolean(const char* key, bool fallback) const
    {
        const Value v = find(key);
        if (!v)
            return fallback;
        if (!v.isBoolean())
            fail(field(key), std::string("must be true or false, not ") + v.typeName());
        return v.boolean();
    }

    std::string string(const char* key, const std::string& fallback, std::size_t maxLength) const
    {
        const Value v = find(key);
        return v ? std::string(checkedString(v, {m_at, key}, maxLength)) : fallback;
    }

    // Collects the accepted words while comparing, so by the time nothing has matched the message
    // can list them all, as in "none, solid, linear, radial". Matching is case-sensitive.
    template <class E> E choice(const char* key, E fallback, std::initializer_list<std::pair<const char*, E>> names) const
    {
        const Value v = find(key);
        if (!v)
            return fallback;
        const std::string_view word = checkedString(v, {m_at, key}, kMaxName);
        std::string known;
        for (const auto& [name, value] : names) {
            if (word == name)
                return value;
            known += known.empty() ? "" : ", ";
            known += name;
        }
        fail(field(key), "unknown value \"" + std::string(word) + "\" (expected one of " + known + ")");
    }

    // An absent colour is nullopt, which callers can tell apart from black. "#ff8000" gives
    // 15*16+15 = 255, 8*16+0 = 128 and 0.
    std::optional<Rgb> color(const char* key) const
    {
        const Value v = find(key);
        if (!v)
            return std::nullopt;
        const std::string_view text = checkedString(v, {m_at, key}, kMaxName);
        const auto hex = [](char c) -> int {
            if (c >= '0' && c <= '9')
                return c - '0';
            if (c >= 'a' && c <= 'f')
                return c - 'a' + 10;
            if (c >= 'A' && c <= 'F')
                return c - 'A' + 10;
            return -1;
        };
        // The length is tested before any character is indexed, and the loop stops at the first
        // character that is not a hex digit. Digits of either case are accepted.
        bool ok = text.size() == 7 && text[0] == '#';
        for (std::size_t i = 1; ok && i < 7; ++i)
            ok = hex(text[i]) >= 0;
        if (!ok)
            fail(field(key), "must be a colour \"#rrggbb\", not \"" + std::string(text) + "\"");
        const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(hex(text[i]) * 16 + hex(text[i + 1])); };
        return Rgb{byte(1), byte(3), byte(5)};
    }

    // The two keys are independent: an object with only "alpha" keeps the fallback's red, green
    // and blue, and one with only "color" keeps its alpha.
    Rgba colorWithAlpha(Rgba fallback = {}) const
    {
        Rgba c = fallback;
        if (auto rgb = color("color")) {
            c.r = rgb->r;
            c.g = rgb->g;
            c.b = rgb->b;
        }
        c.alpha = number("alpha", fallback.alpha, 0, 1);
        return c;
    }

    Point point(const char* key, Point fallback) const
    {
        const Value v = find(key);
        if (!v)
            return fallback;
        // Exactly two elements are required, which is why first() and first().next() can be read
        // below without a test. A bad element is reported with its index, such as "from[1]" for y.
        if (!v.isArray() || v.size() != 2)
            fail(field(key), "must be a point [x, y]");
        return {checkedNumber(v.first(), {m_at, key, 0}, -kMaxCoordinate, kMaxCoordinate),
                checkedNumber(v.first().next(), {m_at, key, 1}, -kMaxCoordinate, kMaxCoordinate)};
    }

    // An array or object of at most maxSize entries, or absent.
    Value collection(const char* key, Type type, std::size_t maxSize) const
    {
        // An absent field gives an empty Value, so callers wrap their loop in an if. The entry
        // count is checked before callers reserve space or walk the entries.
        const Value v = find(key);
        if (!v)
            return {};
        if (v.type() != type)
            fail(field(key), std::string("must be ") + (type == Type::Array ? "an array" : "an object") + ", not " + v.typeName());
        if (v.size() > maxSize)
            fail(field(key), "has " + std::to_string(v.size()) + " entries, more than " + std::to_string(maxSize));
        return v;
    }

private:
    static constexpr std::size_t kMaxKeys = 24; // more than any object of the format has

    // A linear search over a short list. It returns m_keyCount when the key is not there, which
    // allow and find both test for.
    std::size_t slotOf(std::string_view key) const
    {
        std::size_t i = 0;
        while (i < m_keyCount && key != m_keys[i])
            ++i;
        return i;
    }

    Value m_value;
    std::string m_at;
    // Views of the string literals passed to allow, so they stay valid after the initializer list
    // is gone. A key built at run time would have to outlive this object.
    std::array<std::string_view, kMaxKeys> m_keys;
    // Parallel to m_keys: m_slots[i] is the member found under m_keys[i], or empty if the object
    // has none.
    std::array<Value, kMaxKeys> m_slots;
    std::size_t m_keyCount = 0;
    bool m_allowed = false;
};

std::string indexed(const std::string& field, std::size_t i) { return field + "[" + std::to_string(i) + "]"; }

// Used for the names of shapes, symbols and places. Instance names do not pass through here and
// may be empty. An empty shape or symbol name could not be referred to, since readInstance takes
// an empty ref as missing.
void checkName(std::string_view name, const std::string& field)
{
    if (name.empty())
        fail(field, "a name must not be empty");
    if (name.size() > kMaxName)
        fail(field, "a name must not be longer than " + std::to_string(kMaxName) + " characters");
}

// Serves one document: call read once, then take if it returned. After a Fault only context is of
// use, since the library may be partly filled.
class Reader {
public:
    explicit Reader(std::string fileName) { m_library.source = std::move(fileName); }

    // The symbol (or shape) being read, for the error.
    const std::string& context() const { return m_context; }

    void read(const Value& root)
    {
        Fields top(root, "");
        top.allow({"version", "shapes", "symbols"});
        // Tested apart from the value so that a missing version gets its own message; the fallback
        // of 0 below is therefore not reached.
        if (!top.find("version"))
            fail("version", "missing; this reader knows version 1");
        // The range is wide on purpose: version 2 should be reported as unknown and not as out of
        // range.
        const int version = top.integer("version", 0, -kMaxLooks, kMaxLooks);
        if (version != 1)
            fail("version", "unknown version " + std::to_string(version) + "; this reader knows version 1");
        if (Value shapes = top.collection("shapes", Type::Object, kMaxEntries))
            for (Value v = shapes.first(); v; v = v.next())
                readShape(std::string(v.key()), v);
        if (Value symbols = top.collection("symbols", Type::Object, kMaxEntries)) {
            for (Value v = symbols.first(); v; v = v.next())
                readSymbol(std::string(v.key()), v);
            // The indexes are built only after every symbol has been read, so an instance may
            // refer to a symbol that comes later in the file.
            m_symbolIndex.reserve(m_symbols.size());
            for (const auto& [name, symbol] : m_symbols)
                m_symbolIndex.emplace(name, symbol.get());
            m_shapeIndex.reserve(m_library.shapes.size());
            for (const auto& [name, shape] : m_library.shapes)
                m_shapeIndex.emplace(name, shape.get());
            // checkReferences makes one entry for each symbol, so checkNesting later finds all its
            // entries in place and inserts none.
            m_nesting.reserve(m_symbols.size());
            for (const auto& [name, symbol] : m_symbols)
                checkReferences(*symbol);
        }
        checkNesting();
        // Done last, since moving the pointers out leaves null entries in m_symbols, which
        // checkNesting still needs to follow.
        for (auto& [name, symbol] : m_symbols)
            m_library.symbols.emplace(name, std::move(symbol));
    }

    // Moves the library out, so it can be taken only once.
    ArtLibrary take() { return std::move(m_library); }

private:
    void readShape(const std::string& name, const Value& value)
    {
        // A shape belongs to no symbol, so the error's symbol stays empty and the field path
        // starts with "shapes." and the shape's name instead.
        m_context.clear();
        const std::string at = "shapes." + name;
        checkName(name, at);
        // Names are keys of the document's object, and allow does not run on that object, so
        // repeated names have to be caught here.
        if (m_library.shapes.count(name))
            fail(at, "a second shape of that name");
        Fields shape(value, at);
        shape.allow({"items"});
        std::vector<ShapeItem> items;
        if (Value list = shape.collection("items", Type::Array, kMaxEntries)) {
            items.reserve(list.size());
            std::size_t i = 0;
            for (Value v = list.first(); v; v = v.next())
                items.push_back(readItem(Fields(v, indexed(shape.field("items"), i++))));
        }
        m_library.shapes.emplace(name, std::make_shared<const VectorGeometry>(std::move(items)));
    }

    static ShapeItem readItem(Fields f)
    {
        f.allow({"path", "fill", "stroke", "evenOdd"});
        ShapeItem item;
        // A missing path is passed to the parser as an empty string, and the parser decides
        // whether that is acceptable.
        const std::string data = f.string("path", "", kMaxText);
        std::string error;
        std::optional<Path> path = parseSvgPath(data, &error);
        if (!path)
            fail(f.field("path"), error.empty() ? std::string("bad path data") : error);
        // Path coordinates come from the parser and have not been through checkedNumber, so the
        // limit is applied here. The isfinite tests are needed because a NaN would not compare
        // greater than the limit.
        for (const PathCommand& c : path->commands)
            for (const Point& p : c.p)
                if (!std::isfinite(p.x) || !std::isfinite(p.y) || std::abs(p.x) > kMaxCoordinate || std::abs(p.y) > kMaxCoordinate)
                    fail(f.field("path"), "a coordinate is beyond " + numberText(kMaxCoordinate));
        item.path = std::move(*path);
        // Without a "fill" or "stroke" key the item keeps the defaults of ShapeItem. A stroke
        // object that leaves out its width gets 0.
        if (Value fill = f.find("fill"))
            item.fill = readFill(Fields(fill, f.field("fill")));
        if (Value stroke = f.find("stroke")) {
            Fields s(stroke, f.field("stroke"));
            s.allow({"width", "color", "alpha"});
            item.stroke.width = s.number("width", 0, 0, kMaxStrokeWidth);
            item.stroke.color = s.colorWithAlpha();
        }
        item.evenOdd = f.boolean("evenOdd", false);
        return item;
    }

    static Fill readFill(Fields f)
    {
        Fill fill;
        fill.kind = f.choice<Fill::Kind>("kind", Fill::Kind::None,
                                         {{"none", Fill::Kind::None},
                                          {"solid", Fill::Kind::Solid},
                                          {"linear", Fill::Kind::Linear},
                                          {"radial", Fill::Kind::Radial}});
        // Each kind allows its own keys, so a "radius" on a linear fill is an unknown field
        // instead of being silently ignored. None and solid return at once; only the gradients go
        // on to the stops.
        switch (fill.kind) {
        case Fill::Kind::None:
            f.allow({"kind"});
            return fill;
        case Fill::Kind::Solid:
            f.allow({"kind", "color", "alpha"});
            fill.color = f.colorWithAlpha();
            return fill;
        case Fill::Kind::Linear:
            f.allow({"kind", "stops", "from", "to"});
            fill.from = f.point("from", {});
            fill.to = f.point("to", {});
            break;
        case Fill::Kind::Radial:
            f.allow({"kind", "stops", "center", "radius", "focal"});
            fill.center = f.point("center", {});
            fill.radius = f.number("radius", 0, 0, kMaxCoordinate);
            // Reads the centre first because it is the fallback: a radial fill without "focal" has
            // its focal point at the centre.
            fill.focal = f.point("focal", fill.center);
            break;
        }
        const Value stops = f.collection("stops", Type::Array, kMaxStops);
        if (!stops || stops.size() == 0)
            fail(f.field("stops"), "a gradient needs at least one stop");
        std::size_t i = 0;
        for (Value v = stops.first(); v; v = v.next()) {
            Fields s(v, indexed(f.field("stops"), i++));
            s.allow({"ratio", "color", "alpha"});
            GradientStop stop;
            stop.ratio = s.number("ratio", 0, 0, 255);
            stop.color = s.colorWithAlpha();
            // Equal neighbours are accepted. Ratios 0, 128, 128, 255 pass, while 0, 128, 100 fail
            // at "stops[2].ratio".
            if (!fill.stops.empty() && stop.ratio < fill.stops.back().ratio)
                fail(s.field("ratio"), "stop ratios must not decrease");
            fill.stops.push_back(stop);
        }
        return fill;
    }

    void readSymbol(const std::string& name, const Value& value)
    {
        // Set before the first check so that every fault below carries the symbol's name; field
        // paths can then start at the symbol itself.
        m_context = name;
        checkName(name, "name");
        if (m_symbols.count(name))
            fail("name", "a second symbol of that name");
        Fields f(value, "");
        f.allow({"kind", "lookCount", "places", "className", "stepRate", "instances"});
        auto symbol = std::make_shared<SymbolDef>();
        symbol->name = name;
        symbol->kind = f.choice<SymbolDef::Kind>("kind", SymbolDef::Kind::Container,
                                                 {{"container", SymbolDef::Kind::Container},
                                                  {"clip", SymbolDef::Kind::Clip},
                                                  {"button", SymbolDef::Kind::Button}});
        // A clip may have up to kMaxLooks looks, a button 3 and a container 1. The kind must
        // therefore be known before lookCount is read.
        const int maxLooks = symbol->kind == SymbolDef::Kind::Clip ? kMaxLooks : symbol->kind == SymbolDef::Kind::Button ? 3 : 1;
        symbol->lookCount = f.integer("lookCount", 1, 1, maxLooks);
        // An empty "places" object is tolerated on any kind; only entries are refused outside a
        // clip.
        if (Value places = f.collection("places", Type::Object, kMaxEntries)) {
            if (symbol->kind != SymbolDef::Kind::Clip && places.size() > 0)
                fail("places", "only a clip has places");
            const std::string at = "places";
            for (Value v = places.first(); v; v = v.next()) {
                checkName(v.key(), at);
                // A place is a look number from 1 to lookCount, so lookCount has to be read
                // earlier. emplace reports false for a name already present, which is how repeats
                // are noticed.
                if (!symbol->places.emplace(std::string(v.key()), checkedInteger(v, {at, v.key()}, 1, symbol->lookCount)).second)
                    fail(FieldName{at, v.key()}.str(), "given twice");
            }
        }
        symbol->className = f.string("className", "", kMaxName);
        symbol->stepRate = f.number("stepRate", 0, 0, kMaxStepRate);
        if (Value list = f.collection("instances", Type::Array, kMaxEntries)) {
            symbol->instances.reserve(list.size());
            std::size_t i = 0;
            for (Value v = list.first(); v; v = v.next())
                symbol->instances.push_back(readInstance(Fields(v, indexed("instances", i++)), symbol->lookCount));
        }
        m_symbols.emplace(name, std::move(symbol));
    }

    static InstanceDef readInstance(Fields f, int lookCount)
    {
        f.allow({"kind", "name", "ref", "text", "firstLook", "lastLook", "x", "y", "scaleX", "scaleY", "rotation", "alpha",
                 "visible", "blend", "tint", "mask", "mouseEnabled", "mouseChildren", "handCursor", "cacheAsBitmap", "look"});
        InstanceDef d;
        // An instance without "kind" is a shape, and so must have a "ref".
        d.kind = f.choice<InstanceDef::Kind>("kind", InstanceDef::Kind::Shape,
                                             {{"symbol", InstanceDef::Kind::Symbol},
                                              {"shape", InstanceDef::Kind::Shape},
                                              {"text", InstanceDef::Kind::Text}});
        d.name = f.string("name", "", kMaxName);
        d.ref = f.string("ref", "", kMaxName);
        // For a text instance the mere presence of "ref" is an error, even if it is empty. The
        // other kinds need a ref that is not empty, so a missing and an empty one fail alike.
        if (d.kind == InstanceDef::Kind::Text) {
            if (f.find("ref"))
                fail(f.field("ref"), "a text instance refers to nothing");
            if (Value text = f.find("text"))
                d.text = readText(Fields(text, f.field("text")));
        } else {
            if (d.ref.empty())
                fail(f.field("ref"), "missing: a symbol or shape instance must name what it shows");
            if (f.find("text"))
                fail(f.field("text"), "only a text instance has text");
        }
        // Integers are read over the widest range first so that the message can say which look
        // is out of the symbol's looks.
        d.firstLook = f.integer("firstLook", 1, -kMaxLooks, kMaxLooks);
        // Without "lastLook" the instance stays to the symbol's end: in a symbol of 10 looks, a
        // firstLook of 4 alone gives the span 4..10.
        d.lastLook = f.integer("lastLook", lookCount, -kMaxLooks, kMaxLooks);
        if (d.firstLook < 1 || d.firstLook > lookCount)
            fail(f.field("firstLook"), "look " + std::to_string(d.firstLook) + " is outside the symbol's looks 1.." + std::to_string(lookCount));
        if (d.lastLook < 1 || d.lastLook > lookCount)
            fail(f.field("lastLook"), "look " + std::to_string(d.lastLook) + " is outside the symbol's looks 1.." + std::to_string(lookCount));
        if (d.firstLook > d.lastLook)
            fail(f.field("firstLook"), "the span " + std::to_string(d.firstLook) + ".." + std::to_string(d.lastLook) + " ends before it begins");
        d.x = f.number("x", 0, -kMaxCoordinate, kMaxCoordinate);
        d.y = f.number("y", 0, -kMaxCoordinate, kMaxCoordinate);
        d.scaleX = f.number("scaleX", 1, -kMaxScale, kMaxScale);
        d.scaleY = f.number("scaleY", 1, -kMaxScale, kMaxScale);
        d.rotation = f.number("rotation", 0, -kMaxRotation, kMaxRotation);
        d.alpha = f.number("alpha", 1, 0, 1);
        d.visible = f.boolean("visible", true);
        d.blend = f.choice<BlendMode>("blend", BlendMode::Normal,
                                      {{"normal", BlendMode::Normal}, {"overlay", BlendMode::Overlay}, {"hardLight", BlendMode::HardLight}});
        d.tint = f.color("tint");
        // Kept as a name for now, because the masking sibling may come later in the list;
        // checkMask looks it up.
        d.mask = f.string("mask", "", kMaxName);
        d.mouseEnabled = f.boolean("mouseEnabled", true);
        d.mouseChildren = f.boolean("mouseChildren", true);
        d.handCursor = f.boolean("handCursor", false);
        d.cacheAsBitmap = f.boolean("cacheAsBitmap", false);
        // Only roughly bounded here. The true upper limit depends on the symbol referred to, which
        // may not have been read yet, so checkReferences tests it.
        d.look = f.integer("look", 1, -kMaxLooks, kMaxLooks);
        return d;
    }

    // The fallbacks are the values a fresh TextDef already holds, so its defaults are set in that
    // type and not repeated here.
    static TextDef readText(Fields f)
    {
        f.allow({"text", "font", "size", "color", "alpha", "align", "width", "height", "multiline", "editable"});
        TextDef t;
        t.text = f.string("text", t.text, kMaxText);
        t.font = f.string("font", t.font, kMaxName);
        t.size = f.number("size", t.size, 0, kMaxTextSize);
        // The range check includes its lower limit, so zero needs a refusal of its own.
        if (t.size == 0)
            fail(f.field("size"), "must be larger than 0");
        t.color = f.colorWithAlpha(t.color);
        t.align = f.choice<TextDef::Align>("align", t.align,
                                           {{"left", TextDef::Align::Left}, {"center", TextDef::Align::Center}, {"right", TextDef::Align::Right}});
        t.width = f.number("width", t.width, 0, kMaxTextBox);
        t.height = f.number("height", t.height, 0, kMaxTextBox);
        t.multiline = f.boolean("multiline", t.multiline);
        t.editable = f.boolean("editable", t.editable);
        return t;
    }

    // What needs the whole library: references, starting looks and masks. Resolves each nested
    // symbol once, for the nesting check.
    void checkReferences(const SymbolDef& symbol)
    {
        // Symbols are now checked in a second pass, so the context has to be set again for the
        // error to name the right one.
        m_context = symbol.name;
        Nesting& nesting = m_nesting[&symbol];
        for (std::size_t i = 0; i < symbol.instances.size(); ++i) {
            const InstanceDef& d = symbol.instances[i];
            // Only a clip offers more than one starting look. An instance of a clip with 12 looks
            // may start at 1..12, while buttons, containers, shapes and text accept 1 alone.
            int looks = 1;
            if (d.kind == InstanceDef::Kind::Symbol) {
                auto it = m_symbolIndex.find(d.ref);
                if (it == m_symbolIndex.end())
                    fail(indexed("instances", i) + ".ref", "unknown symbol \"" + d.ref + "\"");
                if (it->second->kind == SymbolDef::Kind::Clip)
                    looks = it->second->lookCount;
                // Pushed once for each instance, repeats included, so that a symbol used twice is
                // counted twice in the expanded total.
                nesting.children.push_back({it->second, i});
            } else if (d.kind == InstanceDef::Kind::Shape && !m_shapeIndex.count(d.ref)) {
                fail(indexed("instances", i) + ".ref", "unknown shape \"" + d.ref + "\"");
            }
            if (d.look < 1 || d.look > looks)
                fail(indexed("instances", i) + ".look",
                     "starting look " + std::to_string(d.look) + " is outside the instance's looks 1.." + std::to_string(looks));
            if (!d.mask.empty())
                checkMask(symbol, i);
        }
        // Just the direct instances so far; checkNesting adds what the nested symbols expand to.
        nesting.objects = static_cast<long long>(symbol.instances.size());
    }

    // Sibling names need not be unique in general, only when one is used as a mask. The loop
    // therefore runs through all siblings instead of stopping at the first match.
    static void checkMask(const SymbolDef& symbol, std::size_t index)
    {
        const InstanceDef& d = symbol.instances[index];
        const std::string at = indexed("instances", index) + ".mask";
        const InstanceDef* mask = nullptr;
        for (std::size_t j = 0; j < symbol.instances.size(); ++j) {
            if (symbol.instances[j].name != d.mask)
                continue;
            if (j == index)
                fail(at, "an instance cannot mask itself");
            if (mask)
                fail(at, "several siblings are named \"" + d.mask + "\"");
            mask = &symbol.instances[j];
        }
        if (!mask)
            fail(at, "no sibling is named \"" + d.mask + "\"");
        // The mask's span must cover the whole span of the masked instance: a mask on looks 3..8
        // can serve an instance on 4..8 but not one on 2..8.
        if (mask->firstLook > d.firstLook || mask->lastLook < d.lastLook)
            fail(at, "the mask \"" + d.mask + "\" is not on every look of the instance it masks");
    }

    // A symbol may not contain itself, directly or through others; nesting depth and the number
    // of objects a symbol expands to are bounded so that instantiation stays cheap and shallow.
    // Depth first without recursion, since the chain itself is what is being checked. Symbols are
    // visited in name order, so the same file always gives the same error.
    void checkNesting()
    {
        for (const auto& [rootName, rootSymbol] : m_symbols) {
            (void)rootName;
            // Already finished as part of an earlier root, so shared symbols are walked once.
            if (m_nesting[rootSymbol.get()].state == Nesting::Done)
                continue;
            // Each entry holds a symbol and the index of its next child to look at, which takes
            // the place of a recursive call's local state.
            std::vector<std::pair<const SymbolDef*, std::size_t>> stack{{rootSymbol.get(), 0}};
            m_nesting[rootSymbol.get()].state = Nesting::Open;
            while (!stack.empty()) {
                const SymbolDef* symbol = stack.back().first;
                Nesting& n = m_nesting[symbol];
                // The index is advanced before a child is pushed, because emplace_back may
                // reallocate the stack. On return to this symbol the walk goes on with the
                // following child.
                const std::size_t next = stack.back().second++;
                if (next < n.children.size()) {
                    const auto [child, instance] = n.children[next];
                    Nesting& c = m_nesting[child];
                    // Open means the child is still on the stack, so it leads back to itself. If A
                    // holds B and B holds A, the error is reported on B's instance, through "A". A
                    // Done child is merely shared and is skipped.
                    if (c.state == Nesting::Open) {
                        m_context = symbol->name;
                        fail(indexed("instances", instance) + ".ref", "the symbol contains itself through \"" + child->name + "\"");
                    }
                    if (c.state == Nesting::Unvisited) {
                        c.state = Nesting::Open;
                        stack.emplace_back(child, 0);
                    }
                    continue;
                }
                // By now every child is Done, so their totals are final. If B holds 3 shapes and A
                // holds two instances of B, then B has 3 objects at depth 0, and A has 2 + 3 + 3 =
                // 8 at depth 1.
                for (const auto& [child, instance] : n.children) {
                    (void)instance;
                    const Nesting& c = m_nesting[child];
                    n.depth = std::max(n.depth, c.depth + 1);
                    n.objects += c.objects;
                    // Tested after every addition: each finished child is itself within the limit,
                    // so the sum is stopped long before it could overflow.
                    if (n.objects > kMaxExpandedObjects || n.depth > kMaxNesting) {
                        m_context = symbol->name;
                        if (n.depth > kMaxNesting)
                            fail("instances", "symbols are nested more than " + std::to_string(kMaxNesting) + " deep");
                        fail("instances", "the symbol expands to more than " + std::to_string(kMaxExpandedObjects) + " objects");
                    }
                }
                n.state = Nesting::Done;
                stack.pop_back();
            }
        }
    }

    // Working data for one symbol, filled in two steps: checkReferences sets children and the
    // direct object count, then checkNesting completes depth and objects.
    struct Nesting {
        std::vector<std::pair<const SymbolDef*, std::size_t>> children; // nested symbols and their instance index
        // Levels of symbols below this one; 0 if it holds shapes and text only.
        int depth = 0;
        long long objects = 0; // every object of every look, nested ones included
        // Moves from Unvisited to Open when pushed on the stack and to Done when popped; depth and
        // objects are final only in Done.
        enum { Unvisited, Open, Done } state = Unvisited;
    };

    // The keys are views of the names held by m_symbols and the library's shapes, so nothing may
    // be added to or removed from those once the indexes are built.
    std::unordered_map<std::string_view, const SymbolDef*> m_symbolIndex;
    std::unordered_map<std::string_view, const VectorGeometry*> m_shapeIndex;
    std::unordered_map<const SymbolDef*, Nesting> m_nesting;
    ArtLibrary m_library;
    // Held apart from the library until all checks have passed. The map's sorted order also fixes
    // the order in which symbols are checked.
    std::map<std::string, std::shared_ptr<SymbolDef>> m_symbols;
    std::string m_context;
};

} // namespace

Loaded<const ArtLibrary> ArtReader::read(const ArtDocument& document, const std::string& fileName)
{
    // Created outside the try block so that the handler can still ask it for the context at the
    // moment of the fault.
    Reader reader(fileName);
    try {
        reader.read(document.root());
    } catch (const Fault& fault) {
        return {nullptr, ArtError{fileName, reader.context(), fault.field, fault.message}};
    }
    // Reached only when every check has passed; the library becomes shared and const here.
    return {std::make_shared<const ArtLibrary>(reader.take()), std::nullopt};
}

} // namespace runtime
