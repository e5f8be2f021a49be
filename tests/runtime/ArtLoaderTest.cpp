/*
 * Checks that art libraries load from JSON and CBOR with the right values, that broken input is
 * refused with an error naming file, symbol and field, and that what the writer saves can be read
 * back. One table of broken libraries is run through both readers, with extra cases for input that
 * CBOR alone can carry and for symbols that expand too far. The writer tests build a library in
 * code, send it through JSON and then CBOR, and compare the result with the original field by
 * field. The last test goes through real files, whose extension chooses the reader.
 */
#include "runtime/ArtLoader.h"
#include "runtime/ArtWriter.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

using namespace runtime;
using nlohmann::json;

namespace {

// Returns the file's bytes unchanged, since binary mode keeps line endings as they are. A file
// that cannot be opened gives an empty string and no error; documentExample then finds no section,
// and the loading test stops at its first assertion.
std::string readText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The example of the format document, so that the document cannot drift from the loader.
std::string documentExample()
{
    const std::string doc = readText(std::filesystem::path(GG_SOURCE_DIR) / "docs" / "art-format.md");
    // The searches are chained, each starting from the match before it, so a JSON block above the
    // example heading is not picked up. If the heading is not found, the next search starts at
    // npos and finds nothing either, so the results can be tested together afterwards.
    const std::size_t section = doc.find("## Example");
    const std::size_t begin = doc.find("```json", section);
    // The 7 is the length of the opening fence with its json tag. Without skipping it, this search
    // would match the opening fence itself instead of the closing one.
    const std::size_t end = doc.find("```", begin + 7);
    if (section == std::string::npos || begin == std::string::npos || end == std::string::npos)
        return {};
    return doc.substr(begin + 7, end - begin - 7);
}

} // namespace

TEST(ArtLoader, DocumentExampleLoadsWithEveryPartInPlace)
{
    auto loaded = loadArtJson(documentExample(), "example.json");
    ASSERT_TRUE(loaded) << (loaded.error ? loaded.error->toString() : "");
    const ArtLibrary& lib = *loaded.value;
    auto panel = lib.symbol("panel");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->kind, SymbolDef::Kind::Clip);
    EXPECT_EQ(panel->lookCount, 2);
    EXPECT_EQ(panel->places.at("shine"), 2);
    EXPECT_EQ(panel->className, "Panel");
    ASSERT_EQ(panel->instances.size(), 6u);
    // The instances are picked by position, so reordering the example in the document breaks these
    // checks even when each instance stays the same.
    const InstanceDef& star = panel->instances[3];
    EXPECT_EQ(star.name, "star");
    EXPECT_EQ(star.firstLook, 2);
    EXPECT_EQ(star.lastLook, 2); // defaults to the symbol's last look
    EXPECT_EQ(panel->instances[0].lastLook, 2);
    EXPECT_EQ(panel->instances[2].mask, "window");
    EXPECT_EQ(panel->instances[5].kind, InstanceDef::Kind::Text);
    EXPECT_EQ(panel->instances[5].text.align, TextDef::Align::Center);
    EXPECT_FALSE(panel->instances[5].mouseEnabled);

    auto button = lib.symbol("playButton");
    ASSERT_TRUE(button);
    EXPECT_EQ(button->kind, SymbolDef::Kind::Button);
    EXPECT_EQ(button->instances[1].tint, (Rgb{0xff, 0xaa, 0xcc}));
    EXPECT_EQ(button->instances[2].blend, BlendMode::Overlay);

    const auto& glow = lib.shapes.at("glow")->items().at(0).fill;
    EXPECT_EQ(glow.kind, Fill::Kind::Radial);
    EXPECT_EQ(glow.stops.at(1).ratio, 255);
    EXPECT_EQ(glow.stops.at(1).color.alpha, 0);
    EXPECT_EQ(glow.focal, glow.center); // defaults to the centre
    EXPECT_TRUE(lib.shapes.at("star")->items().at(0).evenOdd);
    EXPECT_EQ(lib.shapes.at("square")->items().at(0).stroke.width, 2);
}

namespace {

// One row of the table: a label, the JSON text and what the error must say. Symbol and field have
// to match exactly, while the message is searched for a piece, so the wording around that piece
// may change. The label also becomes the test's name.
struct BadArt {
    const char* what;
    const char* text;    // JSON
    const char* symbol;  // expected in the error
    const char* field;   // expected in the error
    const char* message; // a piece of the expected message
    bool alsoAsCbor = true; // false where the test's own JSON reading would hide the fault
};

// Each case is a small library with one fault; "s" is a valid shape every case may use.
const BadArt kBadArt[] = {
    {"malformed JSON", R"({"version":1,)", "", "", "malformed JSON"},
    {"not an object", R"([1,2])", "", "", "must be an object"},
    {"no version", R"({})", "", "version", "missing"},
    {"future version", R"({"version":2})", "", "version", "unknown version 2"},
    {"unknown top-level key", R"({"version":1,"symbol":{}})", "", "symbol", "unknown field"},
    {"symbols not an object", R"({"version":1,"symbols":[]})", "", "symbols", "must be an object"},
    {"wrong kind word", R"({"version":1,"symbols":{"a":{"kind":"movie"}}})", "a", "kind", "unknown value \"movie\""},
    {"look count a string", R"({"version":1,"symbols":{"a":{"kind":"clip","lookCount":"3"}}})", "a", "lookCount", "must be a number"},
    {"look count fractional", R"({"version":1,"symbols":{"a":{"kind":"clip","lookCount":2.5}}})", "a", "lookCount", "whole number"},
    {"look count zero", R"({"version":1,"symbols":{"a":{"kind":"clip","lookCount":0}}})", "a", "lookCount", "between 1 and 10000"},
    {"look count huge", R"({"version":1,"symbols":{"a":{"kind":"clip","lookCount":1e12}}})", "a", "lookCount", "between"},
    {"container with looks", R"({"version":1,"symbols":{"a":{"lookCount":2}}})", "a", "lookCount", "between 1 and 1"},
    {"button with four looks", R"({"version":1,"symbols":{"a":{"kind":"button","lookCount":4}}})", "a", "lookCount", "between 1 and 3"},
    {"unknown instance key", R"({"version":1,"shapes":{"s":{}},"symbols":{"a":{"instances":[{"ref":"s","colour":1}]}}})", "a", "instances[0].colour", "unknown field"},
    {"unknown symbol", R"({"version":1,"symbols":{"a":{"instances":[{"kind":"symbol","ref":"ghost"}]}}})", "a", "instances[0].ref", "unknown symbol \"ghost\""},
    {"unknown shape", R"({"version":1,"symbols":{"a":{"instances":[{"ref":"ghost"}]}}})", "a", "instances[0].ref", "unknown shape \"ghost\""},
    {"instance without ref", R"({"version":1,"symbols":{"a":{"instances":[{"name":"x"}]}}})", "a", "instances[0].ref", "missing"},
    {"symbol contains itself", R"({"version":1,"symbols":{"a":{"instances":[{"kind":"symbol","ref":"a"}]}}})", "a", "instances[0].ref", "contains itself"},
    {"cycle through others", R"({"version":1,"symbols":{"a":{"instances":[{"kind":"symbol","ref":"b"}]},"b":{"instances":[{"kind":"symbol","ref":"c"}]},"c":{"instances":[{"kind":"symbol","ref":"a"}]}}})", "c", "instances[0].ref", "contains itself"},
    {"bad path data", R"({"version":1,"shapes":{"p":{"items":[{"path":"M 0 0 L 1"}]}}})", "", "shapes.p.items[0].path", "bad path data"},
    {"path letter", R"({"version":1,"shapes":{"p":{"items":[{"path":"M 0 0 X 1 1"}]}}})", "", "shapes.p.items[0].path", "bad path data"},
    {"path coordinate absurd", R"({"version":1,"shapes":{"p":{"items":[{"path":"M 0 0 L 1e300 1"}]}}})", "", "shapes.p.items[0].path", "bad path data"},
    {"arc radius absurd", R"({"version":1,"shapes":{"p":{"items":[{"path":"M 0 0 A 1e20 1e20 0 1 1 2e7 0"}]}}})", "", "shapes.p.items[0].path", ""},
    {"span past the looks", R"({"version":1,"shapes":{"s":{}},"symbols":{"a":{"kind":"clip","lookCount":3,"instances":[{"ref":"s","lastLook":4}]}}})", "a", "instances[0].lastLook", "outside the symbol's looks 1..3"},
    {"span before look 1", R"({"version":1,"shapes":{"s":{}},"symbols":{"a":{"kind":"clip","lookCount":3,"instances":[{"ref":"s","firstLook":0}]}}})", "a", "instances[0].firstLook", "outside"},
    {"span reversed", R"({"version":1,"shapes":{"s":{}},"symbols":{"a":{"kind":"clip","lookCount":3,"instances":[{"ref":"s","firstLook":3,"lastLook":2}]}}})", "a", "instances[0].firstLook", "ends before it begins"},
    {"place outside looks", R"({"version":1,"symbols":{"a":{"kind":"clip","lookCount":2,"places":{"chapter":3}}}})", "a", "places.chapter", "between 1 and 2"},
    {"places on a container", R"({"version":1,"symbols":{"a":{"places":{"chapter":1}}}})", "a", "places", "only a clip"},
    {"starting look outside the clip", R"({"version":1,"symbols":{"a":{"instances":[{"kind":"symbol","ref":"c","look":3}]},"c":{"kind":"clip","lookCount":2}}})", "a", "instances[0].look", "outside the instance's looks 1..2"},
    {"mask names nobody", R"({"version":1,"shapes":{"s":{}},"symbols":{"a":{"instances":[{"ref":"s","mask":"m"}]}}})", "a", "instances[0].mask", "no sibling is named \"m\""},
    {"mask is itself", R"({"version":1,"shapes":{"s":{}},"symbols":{"a":{"instances":[{"ref":"s","name":"m","mask":"m"}]}}})", "a", "instances[0].mask", "itself"},
    {"mask ambiguous", R"({"version":1,"shapes":{"s":{}},"symbols":{"a":{"instances":[{"ref":"s","name":"m"},{"ref":"s","name":"m"},{"ref":"s","mask":"m"}]}}})", "a", "instances[2].mask", "several"},
    {"mask shorter span", R"({"version":1,"shapes":{"s":{}},"symbols":{"a":{"kind":"clip","lookCount":2,"instances":[{"ref":"s","name":"m","lastLook":1},{"ref":"s","mask":"m"}]}}})", "a", "instances[1].mask", "not on every look"},
    {"alpha above 1", R"({"version":1,"shapes":{"s":{}},"symbols":{"a":{"instances":[{"ref":"s","alpha":1.5}]}}})", "a", "instances[0].alpha", "between 0 and 1"},
    {"position absurd", R"({"version":1,"shapes":{"s":{}},"symbols":{"a":{"instances":[{"ref":"s","x":2e6}]}}})", "a", "instances[0].x", "between -1000000 and 1000000"},
    {"scale absurd", R"({"version":1,"shapes":{"s":{}},"symbols":{"a":{"instances":[{"ref":"s","scaleY":-1e9}]}}})", "a", "instances[0].scaleY", "between"},
    {"negative stroke", R"({"version":1,"shapes":{"p":{"items":[{"stroke":{"width":-1}}]}}})", "", "shapes.p.items[0].stroke.width", "between 0"},
    {"bad colour", R"({"version":1,"shapes":{"p":{"items":[{"fill":{"kind":"solid","color":"#12345g"}}]}}})", "", "shapes.p.items[0].fill.color", "#rrggbb"},
    {"gradient without stops", R"({"version":1,"shapes":{"p":{"items":[{"fill":{"kind":"linear"}}]}}})", "", "shapes.p.items[0].fill.stops", "at least one stop"},
    {"stop ratio past 255", R"({"version":1,"shapes":{"p":{"items":[{"fill":{"kind":"linear","stops":[{"ratio":256}]}}]}}})", "", "shapes.p.items[0].fill.stops[0].ratio", "between 0 and 255"},
    {"stop ratios decrease", R"({"version":1,"shapes":{"p":{"items":[{"fill":{"kind":"radial","stops":[{"ratio":9},{"ratio":3}]}}]}}})", "", "shapes.p.items[0].fill.stops[1].ratio", "must not decrease"},
    {"solid fill with stops", R"({"version":1,"shapes":{"p":{"items":[{"fill":{"kind":"solid","stops":[]}}]}}})", "", "shapes.p.items[0].fill.stops", "unknown field"},
    {"point not a pair", R"({"version":1,"shapes":{"p":{"items":[{"fill":{"kind":"linear","from":[1],"stops":[{}]}}]}}})", "", "shapes.p.items[0].fill.from", "[x, y]"},
    {"text with a ref", R"({"version":1,"symbols":{"a":{"instances":[{"kind":"text","ref":"s"}]}}})", "a", "instances[0].ref", "refers to nothing"},
    {"text size zero", R"({"version":1,"symbols":{"a":{"instances":[{"kind":"text","text":{"size":0}}]}}})", "a", "instances[0].text.size", "larger than 0"},
    {"text box negative", R"({"version":1,"symbols":{"a":{"instances":[{"kind":"text","text":{"width":-5}}]}}})", "a", "instances[0].text.width", "between 0"},
    {"empty symbol name", R"({"version":1,"symbols":{"":{}}})", "", "name", "must not be empty"},
    {"step rate absurd", R"({"version":1,"symbols":{"a":{"stepRate":1e6}}})", "a", "stepRate", "between 0 and 1000"},
    {"visible not a bool", R"({"version":1,"shapes":{"s":{}},"symbols":{"a":{"instances":[{"ref":"s","visible":1}]}}})", "a", "instances[0].visible", "true or false"},
    {"field given twice", R"({"version":1,"shapes":{"s":{}},"symbols":{"a":{"instances":[{"ref":"s","x":1,"x":2}]}}})", "a", "instances[0].x", "given twice", false},
    {"symbol given twice", R"({"version":1,"symbols":{"a":{},"a":{"kind":"clip"}}})", "a", "name", "a second symbol", false},
    {"nested too deep", R"({"version":1,"symbols":{"a":{"places":{"x":[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]}}}})", "", "", "nested deeper"},
};

// Carries one row as its parameter, so each row is run and reported as a test of its own.
class BadArtTest : public ::testing::TestWithParam<BadArt> {};

} // namespace

TEST_P(BadArtTest, IsRefusedWithTheFileSymbolAndField)
{
    const BadArt& c = GetParam();
    // Both formats must give the same error for the same fault. The CBOR turn re-encodes the
    // parsed row, so the rows are written once, as JSON.
    for (const bool cbor : {false, true}) {
        SCOPED_TRACE(cbor ? "CBOR" : "JSON");
        Loaded<const ArtLibrary> loaded;
        if (!cbor) {
            loaded = loadArtJson(c.text, "bad.json");
        } else {
            // With exceptions switched off, text that does not parse gives a discarded value, and
            // such a row is skipped because there is no tree to encode. Parsing here also keeps
            // one value per key: {"x":1,"x":2} becomes a single x, the repeat is gone from the
            // CBOR, and the rows about repeated names are therefore marked to run as JSON alone.
            json tree = json::parse(c.text, nullptr, false);
            if (tree.is_discarded() || !c.alsoAsCbor)
                continue;
            loaded = loadArtCbor(json::to_cbor(tree), "bad.json");
        }
        EXPECT_FALSE(loaded.value);
        ASSERT_TRUE(loaded.error);
        EXPECT_EQ(loaded.error->file, "bad.json");
        EXPECT_EQ(loaded.error->symbol, c.symbol);
        EXPECT_EQ(loaded.error->field, c.field);
        EXPECT_NE(loaded.error->message.find(c.message), std::string::npos) << loaded.error->toString();
    }
}

// Test names may hold letters, digits and underscores, so everything else in the label becomes an
// underscore: "field given twice" turns into field_given_twice. Labels must stay distinct after
// this change, because GoogleTest does not accept two tests of one name in a suite.
INSTANTIATE_TEST_SUITE_P(ArtLoader, BadArtTest, ::testing::ValuesIn(kBadArt), [](const auto& info) {
    std::string name;
    for (const char* p = info.param.what; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
});

TEST(ArtLoader, ErrorTextNamesFileSymbolAndField)
{
    // The table checks the parts of an error one by one; this pins the full sentence a person
    // reads. The place open is on look 5 of a clip with 2 looks, so the message has to give both
    // the allowed range and the value found.
    auto loaded = loadArtJson(R"({"version":1,"symbols":{"door":{"kind":"clip","lookCount":2,"places":{"open":5}}}})", "host.json");
    ASSERT_TRUE(loaded.error);
    EXPECT_EQ(loaded.error->toString(), "host.json: symbol \"door\": field \"places.open\": must be between 1 and 2, not 5");
}

// Values JSON cannot spell but CBOR can: not-a-number and infinities, byte strings, lengths that
// claim more than the input holds, deep nesting (the CBOR reader recurses) and cut-off input.
TEST(ArtLoader, HostileCborIsRefused)
{
    const auto withX = [](double x) {
        json tree = {{"version", 1},
                     {"shapes", {{"s", json::object()}}},
                     {"symbols", {{"a", {{"instances", json::array({{{"ref", "s"}, {"x", x}}})}}}}}};
        return json::to_cbor(tree);
    };
    // A range test made of two comparisons can let not-a-number through, since ordering it against
    // any number is false. The error must speak of a finite number for all three values.
    for (double bad : {std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
        auto loaded = loadArtCbor(withX(bad), "bad.cbor");
        ASSERT_TRUE(loaded.error);
        EXPECT_EQ(loaded.error->field, "instances[0].x");
        EXPECT_NE(loaded.error->message.find("finite"), std::string::npos);
    }
    // The same tree with an ordinary x does load, which shows that the refusals above come from
    // the value and not from the way the tree is built.
    ASSERT_TRUE(loadArtCbor(withX(12.5), "good.cbor"));

    std::vector<std::uint8_t> bytes = json::to_cbor(json{{"version", 1}, {"symbols", json::binary({1, 2, 3})}});
    EXPECT_TRUE(loadArtCbor(bytes, "bad.cbor").error);

    // An array claiming 2^32 entries in a handful of bytes.
    EXPECT_TRUE(loadArtCbor({0xa1, 0x61, 'x', 0x9b, 0, 0, 0, 1, 0, 0, 0, 0}, "bad.cbor").error);

    std::vector<std::uint8_t> deep(100000, 0x81); // arrays of one array, far deeper than any stack
    // The innermost array gets its element, so the nesting is complete; the message must then
    // speak of depth and not of input that ends early.
    deep.push_back(0x01);
    auto loaded = loadArtCbor(deep, "deep.cbor");
    ASSERT_TRUE(loaded.error);
    EXPECT_NE(loaded.error->message.find("nested deeper"), std::string::npos);

    std::vector<std::uint8_t> good = withX(1);
    // Tries every proper prefix, from no bytes at all up to all but the last one. The full length
    // is left out because it is valid.
    for (std::size_t cut = 0; cut < good.size(); ++cut) {
        std::vector<std::uint8_t> part(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(cut));
        EXPECT_TRUE(loadArtCbor(part, "cut.cbor").error) << "cut at " << cut;
    }
}

TEST(ArtLoader, SymbolThatExpandsAbsurdlyIsRefused)
{
    // Ten symbols of ten instances of the next: 10^10 objects from a few hundred bytes.
    json symbols = json::object();
    // s0 to s8 each hold ten instances of the next symbol and s9 holds ten of the shape. One s9
    // makes 10 shape objects, one s8 makes 100, and so on up to 10^10 for s0, while no cycle
    // exists and no single symbol is large.
    for (int i = 0; i < 10; ++i) {
        json instances = json::array();
        for (int k = 0; k < 10; ++k)
            instances.push_back(i < 9 ? json{{"kind", "symbol"}, {"ref", "s" + std::to_string(i + 1)}} : json{{"ref", "dot"}});
        symbols["s" + std::to_string(i)] = {{"instances", instances}};
    }
    json tree = {{"version", 1}, {"shapes", {{"dot", json::object()}}}, {"symbols", symbols}};
    auto loaded = loadArtJson(tree.dump(), "bomb.json");
    ASSERT_TRUE(loaded.error);
    EXPECT_NE(loaded.error->message.find("more than 1000000 objects"), std::string::npos) << loaded.error->toString();

    // A chain nested deeper than instantiation should ever recurse.
    json chain = json::object();
    // c0 to c98 each hold the next symbol and c99 is empty, so the chain is 100 deep. Each link
    // adds a single object, which keeps it far below the object limit, so the depth limit has to
    // be what stops it.
    for (int i = 0; i < 100; ++i)
        chain["c" + std::to_string(i)] = i < 99 ? json{{"instances", {{{"kind", "symbol"}, {"ref", "c" + std::to_string(i + 1)}}}}} : json::object();
    loaded = loadArtJson(json{{"version", 1}, {"symbols", chain}}.dump(), "chain.json");
    ASSERT_TRUE(loaded.error);
    EXPECT_NE(loaded.error->message.find("nested more than 64"), std::string::npos) << loaded.error->toString();
}

namespace {

// Builds the library for the round trip, with values that are awkward to write or easy to lose. It
// still has to obey the loader's rules, such as spans inside the look count and refs that resolve,
// because the tests read the saved text back.
ArtLibrary fullLibrary()
{
    ArtLibrary lib;
    std::string error;
    ShapeItem outline;
    // Covers lines, a quadratic, a cubic, a close and a second subpath. 0.1 and 0.333333333333
    // have no exact binary form, so the writer must print enough digits to get the same double
    // back.
    outline.path = *parseSvgPath("M0.1 0 L10 0 Q 12 3 10 6 C 8 9 3 9 0.333333333333 6 Z M 20 20 L 21 21", &error);
    outline.fill.kind = Fill::Kind::Linear;
    outline.fill.from = {0, -10};
    outline.fill.to = {0.5, 10};
    outline.fill.stops = {{0, {255, 0, 0, 1}}, {127.5, {0, 255, 0, 0.25}}, {255, {0, 0, 255, 0}}};
    outline.stroke = {1.5, {1, 2, 3, 0.5}};
    outline.evenOdd = true;
    ShapeItem disc;
    disc.path = *parseSvgPath("M 0 0 H 5 V 5 Z", &error);
    disc.fill.kind = Fill::Kind::Radial;
    disc.fill.center = {3, 4};
    disc.fill.radius = 7;
    // The focal point must differ from the centre here: when left out it defaults to the centre,
    // so a writer that dropped it would otherwise go unnoticed.
    disc.fill.focal = {1, 1};
    disc.fill.stops = {{0, {9, 9, 9, 1}}};
    ShapeItem solid;
    solid.fill.kind = Fill::Kind::Solid;
    solid.fill.color = {0xab, 0xcd, 0xef, 0};
    lib.shapes["outline"] = std::make_shared<const VectorGeometry>(std::vector<ShapeItem>{outline, disc, solid});
    lib.shapes["empty"] = std::make_shared<const VectorGeometry>(std::vector<ShapeItem>{});

    auto clip = std::make_shared<SymbolDef>();
    clip->name = "clip";
    clip->kind = SymbolDef::Kind::Clip;
    clip->lookCount = 5;
    clip->places = {{"chapter", 2}, {"end", 5}};
    clip->className = "Panel";
    clip->stepRate = 12.5;
    InstanceDef a;
    a.kind = InstanceDef::Kind::Symbol;
    a.name = "inner";
    a.ref = "button";
    a.firstLook = 2;
    a.lastLook = 4;
    a.x = -3.25;
    // So small a number needs an exponent or many decimals in the text; printed with six decimals
    // it would come back as 0.
    a.y = 1e-7;
    a.scaleX = -2;
    // Zero is a legal scale and must not be taken for an unset field. In the same way the rotation
    // below has to come back as 370 and not wrapped to a smaller angle.
    a.scaleY = 0;
    a.rotation = 370;
    a.alpha = 0.1;
    a.visible = false;
    a.blend = BlendMode::HardLight;
    a.tint = Rgb{0, 0, 0};
    a.mouseEnabled = false;
    a.mouseChildren = false;
    a.handCursor = true;
    a.cacheAsBitmap = true;
    InstanceDef m;
    m.name = "m";
    m.ref = "empty";
    // A mask has to be present on each look of whatever it masks. m runs to look 5 and masked is
    // on look 3 alone, so the pair is accepted.
    m.lastLook = 5;
    // Starts as a copy of m, so the new name is needed: with the old one, two siblings would be
    // called m and the mask would be ambiguous.
    InstanceDef masked = m;
    masked.name = "masked";
    masked.mask = "m";
    masked.firstLook = 3;
    masked.lastLook = 3;
    masked.blend = BlendMode::Overlay;
    InstanceDef text;
    text.kind = InstanceDef::Kind::Text;
    text.lastLook = 5;
    // The values follow the member order of TextDef: text, font, size, color, align, width,
    // height, multiline, editable. The text holds a non-ASCII letter, quotes and a line break, all
    // of which have to come through JSON unchanged.
    text.text = {"Hé \"quoted\"\n", "Lobster", 33, {1, 2, 3, 0.5}, TextDef::Align::Right, 200, 40, true, true};
    InstanceDef nested;
    nested.kind = InstanceDef::Kind::Symbol;
    nested.ref = "deep";
    // The starting look belongs to the clip referred to, so it is bounded by the 3 looks of deep
    // and not by the 5 looks of this clip.
    nested.look = 3;
    nested.lastLook = 5;
    // The round-trip test finds instances by index, so the order here matters: 0 is inner, 2 is
    // masked, 3 is the text and 4 is the nested clip.
    clip->instances = {a, m, masked, text, nested};
    lib.symbols["clip"] = clip;

    auto button = std::make_shared<SymbolDef>();
    button->name = "button";
    button->kind = SymbolDef::Kind::Button;
    button->lookCount = 3;
    lib.symbols["button"] = button;
    auto deep = std::make_shared<SymbolDef>();
    deep->name = "deep";
    deep->kind = SymbolDef::Kind::Clip;
    deep->lookCount = 3;
    lib.symbols["deep"] = deep;
    return lib;
}

} // namespace

TEST(ArtWriter, EveryFieldSurvivesJsonAndCbor)
{
    const ArtLibrary original = fullLibrary();
    const std::string text = saveArtJson(original);
    auto fromJson = loadArtJson(text, "full.json");
    ASSERT_TRUE(fromJson) << fromJson.error->toString();
    // CBOR is made from the library that came out of JSON, so one chain covers both writers and
    // both readers, and a loss at either step carries through to the comparisons at the end.
    auto fromCbor = loadArtCbor(saveArtCbor(*fromJson.value), "full.cbor");
    ASSERT_TRUE(fromCbor) << fromCbor.error->toString();
    EXPECT_EQ(saveArtJson(*fromCbor.value), text);

    // The texts agreeing proves nothing the writer leaves out, so compare with the original too.
    const ArtLibrary& back = *fromCbor.value;
    const SymbolDef& clip = *back.symbol("clip");
    EXPECT_EQ(clip.kind, SymbolDef::Kind::Clip);
    EXPECT_EQ(clip.lookCount, 5);
    EXPECT_EQ(clip.places, (std::map<std::string, int>{{"chapter", 2}, {"end", 5}}));
    EXPECT_EQ(clip.className, "Panel");
    EXPECT_EQ(clip.stepRate, 12.5);
    ASSERT_EQ(clip.instances.size(), 5u);
    const InstanceDef& a = clip.instances[0];
    const InstanceDef& o = original.symbols.at("clip")->instances[0];
    EXPECT_EQ(a.kind, o.kind);
    EXPECT_EQ(a.name, o.name);
    EXPECT_EQ(a.ref, o.ref);
    EXPECT_EQ(a.firstLook, o.firstLook);
    EXPECT_EQ(a.lastLook, o.lastLook);
    // Doubles are compared with exact equality, so this fails if even the last digit is lost on
    // the way.
    EXPECT_EQ(a.x, o.x);
    EXPECT_EQ(a.y, o.y);
    EXPECT_EQ(a.scaleX, o.scaleX);
    EXPECT_EQ(a.scaleY, o.scaleY);
    EXPECT_EQ(a.rotation, o.rotation);
    EXPECT_EQ(a.alpha, o.alpha);
    EXPECT_EQ(a.visible, o.visible);
    EXPECT_EQ(a.blend, o.blend);
    EXPECT_EQ(a.tint, o.tint);
    EXPECT_EQ(a.mouseEnabled, o.mouseEnabled);
    EXPECT_EQ(a.mouseChildren, o.mouseChildren);
    EXPECT_EQ(a.handCursor, o.handCursor);
    EXPECT_EQ(a.cacheAsBitmap, o.cacheAsBitmap);
    EXPECT_EQ(clip.instances[2].mask, "m");
    EXPECT_EQ(clip.instances[2].blend, BlendMode::Overlay);
    EXPECT_EQ(clip.instances[4].look, 3);
    const TextDef& t = clip.instances[3].text;
    const TextDef& ot = original.symbols.at("clip")->instances[3].text;
    EXPECT_EQ(t.text, ot.text);
    EXPECT_EQ(t.font, ot.font);
    EXPECT_EQ(t.size, ot.size);
    EXPECT_EQ(t.color, ot.color);
    EXPECT_EQ(t.align, ot.align);
    EXPECT_EQ(t.width, ot.width);
    EXPECT_EQ(t.height, ot.height);
    EXPECT_EQ(t.multiline, ot.multiline);
    EXPECT_EQ(t.editable, ot.editable);

    const auto& items = back.shapes.at("outline")->items();
    const auto& originalItems = original.shapes.at("outline")->items();
    ASSERT_EQ(items.size(), 3u);
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        const ShapeItem& x = items[i];
        const ShapeItem& y = originalItems[i];
        // This has to be an assertion that ends the test, because the loop below indexes both
        // command lists up to the size of the first.
        ASSERT_EQ(x.path.commands.size(), y.path.commands.size());
        for (std::size_t k = 0; k < x.path.commands.size(); ++k) {
            EXPECT_EQ(x.path.commands[k].kind, y.path.commands[k].kind);
            // All three points are compared for every kind of command, so the points that a line
            // or a close does not use must also come out equal.
            for (int p = 0; p < 3; ++p)
                EXPECT_EQ(x.path.commands[k].p[p], y.path.commands[k].p[p]);
        }
        EXPECT_EQ(x.fill.kind, y.fill.kind);
        EXPECT_EQ(x.fill.color, y.fill.color);
        ASSERT_EQ(x.fill.stops.size(), y.fill.stops.size());
        for (std::size_t k = 0; k < x.fill.stops.size(); ++k) {
            EXPECT_EQ(x.fill.stops[k].ratio, y.fill.stops[k].ratio);
            EXPECT_EQ(x.fill.stops[k].color, y.fill.stops[k].color);
        }
        EXPECT_EQ(x.fill.from, y.fill.from);
        EXPECT_EQ(x.fill.to, y.fill.to);
        EXPECT_EQ(x.fill.center, y.fill.center);
        EXPECT_EQ(x.fill.radius, y.fill.radius);
        EXPECT_EQ(x.fill.focal, y.fill.focal);
        EXPECT_EQ(x.stroke.width, y.stroke.width);
        EXPECT_EQ(x.stroke.color, y.stroke.color);
        EXPECT_EQ(x.evenOdd, y.evenOdd);
    }
    EXPECT_TRUE(back.shapes.at("empty")->items().empty());
}

TEST(ArtWriter, DefaultsAreLeftOut)
{
    ArtLibrary lib;
    auto symbol = std::make_shared<SymbolDef>();
    symbol->name = "box";
    InstanceDef d;
    d.ref = "s";
    symbol->instances = {d};
    lib.symbols["box"] = symbol;
    lib.shapes["s"] = std::make_shared<const VectorGeometry>(std::vector<ShapeItem>{});
    // The whole text is pinned. version and the empty items list are written even so, while kind,
    // looks, position and the rest are dropped because they hold defaults. Keys come in
    // alphabetical order and the text ends with a line break.
    EXPECT_EQ(saveArtJson(lib), "{\"shapes\":{\"s\":{\"items\":[]}},\"symbols\":{\"box\":{\"instances\":[{\"ref\":\"s\"}]}},\"version\":1}\n");
}

TEST(ArtLoader, FilesByExtension)
{
    const auto dir = std::filesystem::temp_directory_path() / ("art-loader-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(dir);
    const ArtLibrary lib = fullLibrary();
    {
        // Each stream is a temporary that closes at the end of its statement, so the content is
        // written out before the loader opens the file. Binary mode matters for the CBOR, where a
        // translated line ending would change the data.
        std::ofstream(dir / "a.json", std::ios::binary) << saveArtJson(lib);
        std::vector<std::uint8_t> cbor = saveArtCbor(lib);
        std::ofstream(dir / "a.cbor", std::ios::binary).write(reinterpret_cast<const char*>(cbor.data()), static_cast<std::streamsize>(cbor.size()));
        std::ofstream(dir / "a.txt") << "{}";
    }
    EXPECT_TRUE(loadArtFile((dir / "a.json").string()));
    EXPECT_TRUE(loadArtFile((dir / "a.cbor").string()));
    auto wrongExtension = loadArtFile((dir / "a.txt").string());
    ASSERT_TRUE(wrongExtension.error);
    EXPECT_NE(wrongExtension.error->message.find(".json or .cbor"), std::string::npos);
    auto missing = loadArtFile((dir / "missing.cbor").string());
    ASSERT_TRUE(missing.error);
    EXPECT_EQ(missing.error->file, (dir / "missing.cbor").string());
    // JSON bytes under a .cbor name are read as CBOR and refused, not guessed at.
    std::filesystem::copy_file(dir / "a.json", dir / "b.cbor");
    EXPECT_TRUE(loadArtFile((dir / "b.cbor").string()).error);
    std::filesystem::remove_all(dir);
}
