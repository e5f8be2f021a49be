#include "artgen/HairStyleArt.h"

#include "artgen/HairArt.h"

#include <map>

namespace artgen {

namespace {

// Six styles for each girl beyond her own, chosen for her theme, short and long, up and down.
// Her head sits higher in imbrel's art (her make-up zoom stops higher), so her styles keep below
// her origin: no bun, updo or cloud of curls there.
std::array<HairStyle, 6> extraStyles(const std::string& key)
{
    using H = HairStyle;
    static const std::map<std::string, std::array<HairStyle, 6>> table{
        {"imbrel", {H::WavyBob, H::SideBraid, H::TwinTails, H::Pixie, H::StraightFringe, H::Bob}},
        {"zorath", {H::StraightLong, H::HighBun, H::Bob, H::NaturalCurls, H::SideBraid, H::WavyBob}},
        {"brasko", {H::Pixie, H::Ponytail, H::StraightLong, H::WavyBob, H::HighBun, H::TwinTails}},
        {"meriwen", {H::LongWaves, H::Ponytail, H::Bob, H::SideBraid, H::HighBun, H::NaturalCurls}},
        {"pendrel", {H::Pixie, H::HighBun, H::TwinTails, H::Bob, H::StraightLong, H::BraidedUpdo}},
        {"dostra", {H::SideBraid, H::LongWaves, H::BraidedUpdo, H::HighBun, H::WavyBob, H::Pixie}},
        {"kestrin", {H::BraidedUpdo, H::WavyBob, H::HighBun, H::SideBraid, H::Pixie, H::LongWaves}},
        {"varnel", {H::Bob, H::StraightFringe, H::Ponytail, H::WavyBob, H::LongWaves, H::TwinTails}},
        {"hovrin", {H::TwinTails, H::Ponytail, H::Bob, H::StraightLong, H::HighBun, H::NaturalCurls}},
        {"quillan", {H::LongWaves, H::NaturalCurls, H::Bob, H::Ponytail, H::BraidedUpdo, H::StraightLong}},
        {"olvine", {H::TwinTails, H::HighBun, H::LongWaves, H::Pixie, H::StraightFringe, H::Ponytail}},
        {"tessaro", {H::BraidedUpdo, H::LongWaves, H::HighBun, H::Bob, H::SideBraid, H::NaturalCurls}},
    };
    auto it = table.find(key);
    if (it != table.end())
        return it->second;
    return {H::Bob, H::Ponytail, H::LongWaves, H::HighBun, H::TwinTails, H::Pixie};
}

const HairPart& partOf(const HairGeometry& g, HairPartKind part)
{
    return part == HairPartKind::Front ? g.front : part == HairPartKind::Middle ? g.mid : g.back;
}

// What a thumbnail shows of the head, in head coordinates, the same for every style of a part.
// Long hair runs past it: the buttons mask their thumbnails, so the head stays large enough to read.
runtime::Rect thumbnailView(HairPartKind part)
{
    switch (part) {
    case HairPartKind::Front: return {-72, -118, 144, 150, false};
    case HairPartKind::Middle: return {-100, -120, 200, 200, false};
    case HairPartKind::Back: return {-110, -135, 220, 220, false};
    }
    return {};
}

} // namespace

const char* hairPartWord(HairPartKind part)
{
    switch (part) {
    case HairPartKind::Front: return "front";
    case HairPartKind::Middle: return "mid";
    case HairPartKind::Back: return "back";
    }
    return "";
}

HairStyleArt::HairStyleArt(LibraryBuilder& lib, FigureArt& figure) : m_lib(lib), m_figure(figure)
{
    m_styles[0] = figure.params().hairStyle;
    auto extra = extraStyles(figure.params().key);
    for (std::size_t i = 0; i < extra.size(); ++i)
        m_styles[i + 1] = extra[i];
    m_figure.portrait(m_lib, Expression::Calm); // her own shapes, the starting hair among them
}

std::string HairStyleArt::shape(HairPartKind part, int look, int colour)
{
    const std::string word = hairPartWord(part);
    // Look 1 is the starting hair that her portraits and `initialBody` are drawn with.
    if (look == 1 && colour >= 1)
        return name("hair/" + word + "/start/" + std::to_string(colour));
    std::string shapeName = name("hairstyle/" + word + "/" + std::to_string(look) + "/" +
                                 (colour == 0 ? std::string("plain") : std::to_string(colour)));
    if (m_lib.hasShape(shapeName))
        return shapeName;
    HairGeometry g = hairGeometry(style(look), m_figure.face(), m_figure.params().palette.accent);
    Rgb base = colour == 0 ? Rgb{0xc4, 0xbc, 0xcf} : m_figure.colors().hairColors[static_cast<std::size_t>(colour - 1)];
    return m_lib.addShape(shapeName, hairDrawing(partOf(g, part), hairTones(base), m_figure.face(), m_figure.colors().skinShadow));
}

std::string HairStyleArt::part(HairPartKind part)
{
    std::string symbol = name("hairstyle/" + std::string(hairPartWord(part)));
    if (m_lib.hasSymbol(symbol))
        return symbol;
    SymbolDef& def = m_lib.addSymbol(symbol, SymbolDef::Kind::Clip, kLooks);
    for (int look = 1; look <= kLooks; ++look) {
        // Each style brings its own colour layer, shown in her own colour until one is chosen.
        std::string layer = symbol + "/" + std::to_string(look);
        SymbolDef& colours = m_lib.addSymbol(layer, SymbolDef::Kind::Clip, colourCount());
        for (int c = 1; c <= colourCount(); ++c)
            LibraryBuilder::add(colours, onLooks(shapeInstance(shape(part, look, c)), c, c));
        LibraryBuilder::add(def, onLooks(symbolInstance(layer, "colour"), look, look));
    }
    return symbol;
}

std::string HairStyleArt::thumbnail(HairPartKind part, int look, int colour, double size)
{
    std::string symbol = name("hairstyle/thumb/" + std::string(hairPartWord(part)) + "/" + std::to_string(look) + "/" +
                              std::to_string(colour) + "/" + std::to_string(static_cast<int>(size)));
    if (m_lib.hasSymbol(symbol))
        return symbol;
    runtime::Rect view = thumbnailView(part);
    double scale = size / std::max(view.width, view.height);
    double x = -(view.x + view.width / 2) * scale, y = -(view.y + view.height / 2) * scale;
    SymbolDef& def = m_lib.addSymbol(symbol, SymbolDef::Kind::Container);
    auto put = [&](const std::string& shapeName) {
        InstanceDef& i = LibraryBuilder::add(def, shapeInstance(shapeName, x, y));
        i.scaleX = i.scaleY = scale;
    };
    std::string hair = shape(part, look, colour);
    if (part == HairPartKind::Back)
        put(hair);
    put(name("face/skin"));
    put(name("face/eyes"));
    if (part != HairPartKind::Back)
        put(hair);
    return symbol;
}

} // namespace artgen
