/*
 * Feeds parseGirlParams one valid document and copies of it broken in one place, and checks that
 * each error names both the file and the field. It then reads the project's own girl files and
 * compares them pair by pair, so an edit to that data can fail here as well as an edit to the
 * parser.
 */
#include "artgen/GirlParams.h"

#include <gtest/gtest.h>

#include <set>

namespace artgen {
namespace {

// The broken cases are cut from this text by exact match, so a change to its spelling or spacing
// must be carried into them.
const char* const kGood = R"({
  "name": "Imbrel",
  "skin": { "tone": "#F7DEC6", "freckles": false },
  "eyes": { "color": "#3E9B57", "shape": "round" },
  "face": "oval",
  "hair": { "style": "longWaves", "color": "#C1622F" },
  "palette": { "base": "#E86A92", "accent": "#7BC67B", "light": "#FFF4E6" },
  "theme": "springGarden"
})";

// Changes the first match only. Text that is not found records a failure, and replace then throws
// std::out_of_range, so a case cannot go on with the document unbroken.
std::string replaced(const std::string& from, const std::string& to)
{
    std::string text = kGood;
    auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

TEST(GirlParams, ReadsEveryField)
{
    auto r = parseGirlParams(kGood, "games/imbrel/girl.json", "imbrel");
    ASSERT_TRUE(r.params) << r.error;
    const GirlParams& p = *r.params;
    EXPECT_EQ(p.key, "imbrel");
    EXPECT_EQ(p.name, "Imbrel");
    EXPECT_EQ(p.skin, (Rgb{0xf7, 0xde, 0xc6}));
    EXPECT_EQ(p.eyeShape, EyeShape::Round);
    EXPECT_EQ(p.faceShape, FaceShape::Oval);
    EXPECT_EQ(p.hairStyle, HairStyle::LongWaves);
    EXPECT_EQ(p.palette.accent, (Rgb{0x7b, 0xc6, 0x7b}));
    EXPECT_EQ(p.theme, Theme::SpringGarden);
}

struct BrokenCase {
    const char* what;
    std::string text;
    // Nested fields are written as a dotted path, such as skin.freckles.
    const char* field; // the field the error must name
};

TEST(GirlParams, NamesTheFileAndTheFieldOfEveryFault)
{
    // Renaming theme to themes leaves one field missing and another unknown at once; the error has
    // to name the missing one.
    const BrokenCase cases[] = {
        {"missing top-level field", replaced(R"("theme": "springGarden")", R"("themes": "springGarden")"), "theme"},
        {"missing nested field", replaced(R"("freckles": false)", R"("speckles": false)"), "skin.freckles"},
        {"unknown field", replaced(R"("face": "oval",)", R"("face": "oval", "mood": "happy",)"), "mood"},
        {"colour without #", replaced("#3E9B57", "3E9B57"), "eyes.color"},
        {"colour too short", replaced("#FFF4E6", "#FFF"), "palette.light"},
        {"colour not hex", replaced("#C1622F", "#C1622G"), "hair.color"},
        {"colour as a number", replaced(R"("#E86A92")", "12"), "palette.base"},
        {"unknown eye shape", replaced(R"("round")", R"("square")"), "eyes.shape"},
        {"unknown hair style", replaced("longWaves", "mohawk"), "hair.style"},
        {"unknown theme", replaced("springGarden", "moonBase"), "theme"},
        {"wrong kind of value", replaced("false", "\"no\""), "skin.freckles"},
        {"object expected", replaced(R"({ "style": "longWaves", "color": "#C1622F" })", R"("longWaves")"), "hair"},
        {"empty name", replaced(R"("Imbrel")", R"("")"), "name"},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto r = parseGirlParams(c.text, "games/imbrel/girl.json", "imbrel");
        EXPECT_FALSE(r.params);
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the error begins with the file name.
        EXPECT_EQ(r.error.rfind("games/imbrel/girl.json: ", 0), 0u) << r.error;
        // The colons on both sides make the whole field name count: ": theme: " is not found in ":
        // themes: ".
        EXPECT_NE(r.error.find(std::string(": ") + c.field + ": "), std::string::npos) << r.error;
    }
}

TEST(GirlParams, RefusesBrokenDocumentsAndUnknownKeys)
{
    EXPECT_NE(parseGirlParams("{ \"name\": ", "f.json", "imbrel").error.find("f.json: not valid JSON"), std::string::npos);
    // Valid JSON, but an array where an object is needed.
    EXPECT_NE(parseGirlParams("[1, 2]", "f.json", "imbrel").error.find("f.json: "), std::string::npos);
    // The document is good here; the key alone is refused.
    EXPECT_NE(parseGirlParams(kGood, "f.json", "../etc").error.find("not one of the twelve"), std::string::npos);
    auto missing = readGirlParams(GG_BINARY_DIR "/no-such-folder", "imbrel");
    EXPECT_FALSE(missing.params);
    EXPECT_NE(missing.error.find("girl.json: cannot be read"), std::string::npos);
}

TEST(GirlParams, TheTwelveGirlsAreValidAndEachHerself)
{
    std::set<HairStyle> styles;
    std::vector<GirlParams> girls;
    for (const std::string& key : moduleKeys()) {
        auto r = readGirlParams(GG_SOURCE_DIR "/games", key);
        // Stops at the first file that fails, since the comparisons below need every girl.
        ASSERT_TRUE(r.params) << r.error;
        styles.insert(r.params->hairStyle);
        girls.push_back(*r.params);
    }
    // The set drops repeats, so it reaches 12 only when no two girls share a style.
    EXPECT_EQ(styles.size(), 12u) << "every girl starts with a hair style of her own";
    for (std::size_t i = 0; i < girls.size(); ++i) {
        // Starting at i + 1 compares each pair once and no girl with herself: 66 pairs for twelve
        // girls.
        for (std::size_t j = i + 1; j < girls.size(); ++j) {
            const GirlParams& a = girls[i];
            const GirlParams& b = girls[j];
            // An equal skin tone is enough to count as alike. Otherwise eye shape, face shape and
            // hair colour must all match, so two girls may share any two of those three.
            bool sameLook = a.skin == b.skin || (a.eyeShape == b.eyeShape && a.faceShape == b.faceShape && a.hairColor == b.hairColor);
            EXPECT_FALSE(sameLook) << a.key << " and " << b.key << " look alike";
        }
    }
}

} // namespace
} // namespace artgen
