/*
 * Builds one tree of JSON values from an art library, then prints it as text or encodes it as
 * CBOR, so both forms carry the same content. Control runs from the library down through shapes
 * and symbols to fills, texts and instances, each builder returning a value that its caller moves
 * into place. An omitted field leaves no trace of its value, so a default tested here must match
 * the one assumed on reading. The json type sorts object keys, so the order of assignments does
 * not affect the output, while arrays keep the order in which they are filled.
 */
#include "runtime/ArtWriter.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdio>

namespace runtime {

namespace {

using nlohmann::json;

std::string hexColor(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    // Room for '#', six hex digits and the terminator; 255, 128, 0 gives "#ff8000".
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", r, g, b);
    return text;
}

std::string hexColor(const Rgba& c) { return hexColor(c.r, c.g, c.b); }
std::string hexColor(const Rgb& c) { return hexColor(c.r, c.g, c.b); }

// The shortest text that reads back to the same double, so a round trip is exact.
void appendNumber(std::string& out, double v)
{
    // to_chars writes no terminator, so the end of the number comes from result.ptr. The shortest
    // form of a double fits well within 32 characters.
    char text[32];
    auto result = std::to_chars(text, text + sizeof text, v);
    out.append(text, result.ptr);
}

// Puts a space before each coordinate, so the command letter needs none after it: a move to (3,
// 4.5) reads "M 3 4.5".
void appendPoint(std::string& out, Point p)
{
    out += ' ';
    appendNumber(out, p.x);
    out += ' ';
    appendNumber(out, p.y);
}

// Commands are separated by one space with none at either end, as in "M 0 0 L 10 0 Z". Control
// points come before the end point, in the order the command stores them.
std::string pathData(const Path& path)
{
    std::string out;
    for (const PathCommand& c : path.commands) {
        if (!out.empty())
            out += ' ';
        switch (c.kind) {
        case PathCommand::Kind::MoveTo:
            out += 'M';
            appendPoint(out, c.p[0]);
            break;
        case PathCommand::Kind::LineTo:
            out += 'L';
            appendPoint(out, c.p[0]);
            break;
        case PathCommand::Kind::QuadTo:
            out += 'Q';
            appendPoint(out, c.p[0]);
            appendPoint(out, c.p[1]);
            break;
        case PathCommand::Kind::CubicTo:
            out += 'C';
            appendPoint(out, c.p[0]);
            appendPoint(out, c.p[1]);
            appendPoint(out, c.p[2]);
            break;
        case PathCommand::Kind::Close:
            out += 'Z';
            break;
        }
    }
    return out;
}

json point(Point p) { return json::array({p.x, p.y}); }

// Adds to an object the caller has already made. Opaque black adds nothing; red at half opacity
// adds color "#ff0000" and alpha 0.5. The two are tested apart, so translucent black writes alpha
// alone.
void putColor(json& out, const Rgba& c)
{
    if (c.r != 0 || c.g != 0 || c.b != 0)
        out["color"] = hexColor(c);
    if (c.alpha != 1)
        out["alpha"] = c.alpha;
}

// None and Solid return from inside the switch; the two gradient kinds break out of it to share
// the code that writes the stops.
json fillJson(const Fill& fill)
{
    json out = json::object();
    switch (fill.kind) {
    case Fill::Kind::None:
        out["kind"] = "none";
        return out;
    case Fill::Kind::Solid:
        out["kind"] = "solid";
        putColor(out, fill.color);
        return out;
    case Fill::Kind::Linear:
        out["kind"] = "linear";
        if (fill.from != Point{})
            out["from"] = point(fill.from);
        if (fill.to != Point{})
            out["to"] = point(fill.to);
        break;
    case Fill::Kind::Radial:
        out["kind"] = "radial";
        if (fill.center != Point{})
            out["center"] = point(fill.center);
        if (fill.radius != 0)
            out["radius"] = fill.radius;
        // The default focal point is the centre, not the origin. With the centre at (5, 5), a
        // focal point at (5, 5) is left out, but one at (0, 0) is written.
        if (fill.focal != fill.center)
            out["focal"] = point(fill.focal);
        break;
    }
    json stops = json::array();
    // An opaque black stop at ratio 0 becomes an empty object and is still pushed, so the number
    // and order of stops survive.
    for (const GradientStop& s : fill.stops) {
        json stop = json::object();
        if (s.ratio != 0)
            stop["ratio"] = s.ratio;
        putColor(stop, s.color);
        stops.push_back(std::move(stop));
    }
    out["stops"] = std::move(stops);
    return out;
}

// Items stay in an array because their order matters; an item with nothing but defaults still
// takes its place as an empty object.
json shapeJson(const VectorGeometry& geometry)
{
    json items = json::array();
    for (const ShapeItem& item : geometry.items()) {
        json out = json::object();
        if (!item.path.commands.empty())
            out["path"] = pathData(item.path);
        if (item.fill.kind != Fill::Kind::None)
            out["fill"] = fillJson(item.fill);
        if (item.stroke.width != 0) {
            json stroke = {{"width", item.stroke.width}};
            putColor(stroke, item.stroke.color);
            out["stroke"] = std::move(stroke);
        }
        if (item.evenOdd)
            out["evenOdd"] = true;
        items.push_back(std::move(out));
    }
    // A braced list of pairs that each start with a string becomes an object, so this is {"items":
    // [...]}, not a nested array.
    return {{"items", std::move(items)}};
}

const char* alignName(TextDef::Align align)
{
    switch (align) {
    case TextDef::Align::Center:
        return "center";
    case TextDef::Align::Right:
        return "right";
    case TextDef::Align::Left:
        break;
    }
    return "left";
}

// Compares with a default-built TextDef, so a default changed in the struct is followed here
// without an edit. Colour is the exception: putColor has its own test for opaque black.
json textJson(const TextDef& t)
{
    const TextDef defaults;
    json out = json::object();
    if (t.text != defaults.text)
        out["text"] = t.text;
    if (t.font != defaults.font)
        out["font"] = t.font;
    if (t.size != defaults.size)
        out["size"] = t.size;
    putColor(out, t.color);
    if (t.align != defaults.align)
        out["align"] = alignName(t.align);
    if (t.width != defaults.width)
        out["width"] = t.width;
    if (t.height != defaults.height)
        out["height"] = t.height;
    if (t.multiline)
        out["multiline"] = true;
    if (t.editable)
        out["editable"] = true;
    return out;
}

const char* blendName(BlendMode mode)
{
    switch (mode) {
    case BlendMode::Overlay:
        return "overlay";
    case BlendMode::HardLight:
        return "hardLight";
    case BlendMode::Normal:
        break;
    }
    return "normal";
}

// Needs the look count of the enclosing symbol, because the default end of an instance's span
// depends on it.
json instanceJson(const InstanceDef& d, int parentLookCount)
{
    json out = json::object();
    switch (d.kind) {
    case InstanceDef::Kind::Symbol:
        out["kind"] = "symbol";
        break;
    case InstanceDef::Kind::Text:
        out["kind"] = "text";
        break;
    // Shape is the default kind, so it is the one kind not written.
    case InstanceDef::Kind::Shape:
        break;
    }
    if (!d.name.empty())
        out["name"] = d.name;
    if (!d.ref.empty())
        out["ref"] = d.ref;
    if (d.kind == InstanceDef::Kind::Text) {
        // Text with nothing but defaults gives an empty object, which is dropped; the kind written
        // above still marks the instance as text.
        json text = textJson(d.text);
        if (!text.empty())
            out["text"] = std::move(text);
    }
    if (d.firstLook != 1)
        out["firstLook"] = d.firstLook;
    // The default is the parent's last look, although the struct starts at 1. In a symbol of 5
    // looks, a span of 2..5 writes only firstLook, while a span of 1..1 writes lastLook 1.
    if (d.lastLook != parentLookCount)
        out["lastLook"] = d.lastLook;
    // The comparison is exact on purpose of the round trip: a scale of 1.0000001 is written, not
    // rounded away to the default.
    const auto number = [&out](const char* key, double value, double fallback) {
        if (value != fallback)
            out[key] = value;
    };
    number("x", d.x, 0);
    number("y", d.y, 0);
    number("scaleX", d.scaleX, 1);
    number("scaleY", d.scaleY, 1);
    number("rotation", d.rotation, 0);
    number("alpha", d.alpha, 1);
    if (!d.visible)
        out["visible"] = false;
    if (d.blend != BlendMode::Normal)
        out["blend"] = blendName(d.blend);
    // Tests whether a tint is present, not its colour, so a black tint is written as "#000000" and
    // stays distinct from no tint.
    if (d.tint)
        out["tint"] = hexColor(*d.tint);
    if (!d.mask.empty())
        out["mask"] = d.mask;
    if (!d.mouseEnabled)
        out["mouseEnabled"] = false;
    if (!d.mouseChildren)
        out["mouseChildren"] = false;
    if (d.handCursor)
        out["handCursor"] = true;
    if (d.cacheAsBitmap)
        out["cacheAsBitmap"] = true;
    if (d.look != 1)
        out["look"] = d.look;
    return out;
}

json symbolJson(const SymbolDef& s)
{
    json out = json::object();
    switch (s.kind) {
    case SymbolDef::Kind::Clip:
        out["kind"] = "clip";
        break;
    case SymbolDef::Kind::Button:
        out["kind"] = "button";
        break;
    case SymbolDef::Kind::Container:
        break;
    }
    if (s.lookCount != 1)
        out["lookCount"] = s.lookCount;
    if (!s.places.empty()) {
        json places = json::object();
        for (const auto& [label, look] : s.places)
            places[label] = look;
        out["places"] = std::move(places);
    }
    if (!s.className.empty())
        out["className"] = s.className;
    if (s.stepRate != 0)
        out["stepRate"] = s.stepRate;
    if (!s.instances.empty()) {
        json instances = json::array();
        // The array order is the drawing order, back to front, so it must not be sorted or
        // filtered.
        for (const InstanceDef& d : s.instances)
            instances.push_back(instanceJson(d, s.lookCount));
        out["instances"] = std::move(instances);
    }
    return out;
}

json libraryJson(const ArtLibrary& library)
{
    json shapes = json::object();
    // Null entries are skipped, name included, so the output never holds a name without a
    // definition.
    for (const auto& [name, geometry] : library.shapes)
        if (geometry)
            shapes[name] = shapeJson(*geometry);
    json symbols = json::object();
    for (const auto& [name, symbol] : library.symbols)
        if (symbol)
            symbols[name] = symbolJson(*symbol);
    // The version is written even for an empty library, which comes out as {"version":1}.
    json out = {{"version", 1}};
    if (!shapes.empty())
        out["shapes"] = std::move(shapes);
    if (!symbols.empty())
        out["symbols"] = std::move(symbols);
    return out;
}

} // namespace

std::string saveArtJson(const ArtLibrary& library)
{
    // Replace, not throw, should a text hold bytes that are not UTF-8.
    return libraryJson(library).dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
}

std::vector<std::uint8_t> saveArtCbor(const ArtLibrary& library)
{
    // Encodes the same tree in binary; colours and path data remain strings inside it.
    return json::to_cbor(libraryJson(library));
}

} // namespace runtime
