/*
 * Feeds JSON text to the reader and checks both outcomes: a filled piece, or no piece and an error
 * that begins with the given file name. One complete piece description is the base. The valid test
 * reads it as it stands, while the table test breaks one thing at a time in a fresh copy, turns it
 * back into text and parses that. Inputs that are no JSON object, or that cannot be read from
 * disk, have messages of their own.
 */
#include "music/PieceReader.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

namespace music {
namespace {

using Json = nlohmann::json;

// Parsed anew on every call, so a caller may damage its copy without touching the next one. The
// text must satisfy all the reader's rules, since each broken case relies on its own change being
// the only thing wrong. It gives no beats per bar and no bar range for the bass, which lets the
// valid test check what the reader fills in.
Json validPiece()
{
    return Json::parse(R"({
      "title": "Test", "key": "G", "mode": "major", "tempo": 96, "bars": 8,
      "progression": ["I", "vi", "IV", "V"], "seed": 5,
      "melody": { "low": "D5", "high": "E6" },
      "parts": [
        { "role": "melody", "instrument": "glockenspiel" },
        { "role": "chords", "instrument": "harp", "style": "arpeggio", "steps": "x.x.x.x.x.x.x.x.", "centre": "G3" },
        { "role": "bass", "instrument": "pluckBass", "steps": "R.......5.......", "centre": "G2" },
        { "role": "drums", "kit": { "shaker": "x.o.x.o.x.o.x.o." } }
      ]
    })");
}

TEST(PieceReader, ReadsAValidPiece)
{
    const auto result = PieceReader::parse(validPiece().dump(), "games/test/music.json");
    // Stops the test when no piece came back, because the next line dereferences the optional.
    ASSERT_TRUE(result.piece.has_value()) << result.error;
    const PieceSpec& piece = *result.piece;
    EXPECT_EQ(piece.key.tonic, 7);
    EXPECT_FALSE(piece.key.minor);
    EXPECT_EQ(piece.bars, 8);
    EXPECT_EQ(piece.beatsPerBar, 4);
    ASSERT_EQ(piece.progression.size(), 4u);
    // The sixth degree of G major lies nine semitones above the tonic: 7 + 9 = 16, and 16 mod 12 =
    // 4.
    EXPECT_EQ(piece.progression[1].root, 4); // E minor
    // Pitches count semitones with C4 as 60, so D5 is 12 * (5 + 1) + 2 = 74 and the G3 checked
    // below is 12 * (3 + 1) + 7 = 55.
    EXPECT_EQ(piece.melody.low, 74);
    ASSERT_EQ(piece.parts.size(), 4u);
    EXPECT_EQ(piece.parts[1].style, ChordStyle::Arpeggio);
    EXPECT_EQ(piece.parts[1].centre, 55);
    // The bass part names no bars, so its range reaches the last bar of the piece.
    EXPECT_EQ(piece.parts[2].lastBar, 8);
    ASSERT_EQ(piece.parts[3].kit.size(), 1u);
    EXPECT_EQ(piece.parts[3].kit[0].sound, DrumSound::Shaker);
    // 8 bars of 4 beats at 96 beats a minute last 32 * 60 / 96 = 20 s.
    EXPECT_DOUBLE_EQ(piece.loopSeconds(), 20.0);
}

struct BrokenCase {
    const char* what;
    std::function<void(Json&)> damage;
    const char* field; // the message must name it
};

TEST(PieceReader, NamesTheFileAndTheFieldThatIsWrong)
{
    // Several changes are chosen so that one particular rule must catch them. At tempo 120 the 32
    // beats last 16 s, so the length is refused and not the tempo. The bass letters stand in a
    // text of the full 16 characters, while the broken shaker text has only 15. The misspelt tempo
    // is added beside the good one, so the complaint is about the extra name.
    const std::vector<BrokenCase> cases{
        {"missing tempo", [](Json& j) { j.erase("tempo"); }, "tempo: missing"},
        {"tempo as text", [](Json& j) { j["tempo"] = "fast"; }, "tempo: must be a number"},
        {"tempo out of range", [](Json& j) { j["tempo"] = 900; }, "tempo: must be between"},
        {"loop too short", [](Json& j) { j["tempo"] = 120; }, "bars: the loop lasts 16 s"},
        {"bars not 8 or 16", [](Json& j) { j["bars"] = 12; }, "bars: must be one of 8, 16"},
        {"unknown key", [](Json& j) { j["key"] = "H"; }, "key: 'H' is not a key"},
        {"unknown mode", [](Json& j) { j["mode"] = "dorian"; }, "mode: must be major or minor"},
        {"misspelt field", [](Json& j) { j["tempoo"] = 96; }, "tempoo: unknown field"},
        {"three chords", [](Json& j) { j["progression"].erase(3); }, "progression: must be a list of four"},
        {"bad numeral", [](Json& j) { j["progression"][2] = "IX"; }, "progression[2]: must be a chord numeral"},
        {"melody range too narrow", [](Json& j) { j["melody"]["high"] = "F5"; }, "melody.high: must lie at least"},
        {"melody note unreadable", [](Json& j) { j["melody"]["low"] = "D"; }, "melody.low: 'D' is not a note"},
        {"no parts", [](Json& j) { j["parts"] = Json::array(); }, "parts: must be a non-empty list"},
        {"unknown role", [](Json& j) { j["parts"][0]["role"] = "solo"; }, "parts[0].role: must be melody"},
        {"unknown instrument", [](Json& j) { j["parts"][0]["instrument"] = "theremin"; }, "parts[0].instrument: unknown instrument 'theremin'"},
        {"steps too short", [](Json& j) { j["parts"][1]["steps"] = "x.x."; }, "parts[1].steps: must be 16 steps"},
        {"steps with a bass letter", [](Json& j) { j["parts"][1]["steps"] = "R.......5......."; }, "parts[1].steps: must be 16 steps"},
        {"chord part without centre", [](Json& j) { j["parts"][1].erase("centre"); }, "parts[1].centre: missing"},
        {"unknown style", [](Json& j) { j["parts"][1]["style"] = "tremolo"; }, "parts[1].style: must be sustain"},
        {"level out of range", [](Json& j) { j["parts"][2]["level"] = -1; }, "parts[2].level: must be between"},
        {"bars beyond the piece", [](Json& j) { j["parts"][2]["bars"] = {5, 9}; }, "parts[2].bars: must be [first, last]"},
        {"unknown drum", [](Json& j) { j["parts"][3]["kit"]["cowbell"] = "x..............."; }, "parts[3].kit.cowbell: unknown drum"},
        {"drum steps wrong", [](Json& j) { j["parts"][3]["kit"]["shaker"] = "x.o.x.o.x.o.x.o"; }, "parts[3].kit.shaker: must be 16 steps"},
        {"drums without kit", [](Json& j) { j["parts"][3].erase("kit"); }, "parts[3].kit: missing"},
        {"part not an object", [](Json& j) { j["parts"][0] = 3; }, "parts[0]: must be an object"},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.what);
        Json json = validPiece();
        c.damage(json);
        const auto result = PieceReader::parse(json.dump(), "games/test/music.json");
        EXPECT_FALSE(result.piece.has_value());
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means the message begins with the file name.
        EXPECT_EQ(result.error.rfind("games/test/music.json: ", 0), 0u) << result.error;
        EXPECT_NE(result.error.find(c.field), std::string::npos) << result.error;
    }
}

TEST(PieceReader, RejectsTextThatIsNotAJsonObject)
{
    // Two of these texts are valid JSON of another kind, a list and a string; the others do not
    // parse. All of them must give the same message.
    for (const char* text : {"", "{", "[1, 2]", "\"piece\"", "{\"title\": }"}) {
        SCOPED_TRACE(text);
        const auto result = PieceReader::parse(text, "lineup-music.json");
        EXPECT_FALSE(result.piece.has_value());
        EXPECT_EQ(result.error, "lineup-music.json: not a JSON object");
    }
    const auto missing = PieceReader::readFile("no-such-folder/music.json");
    EXPECT_FALSE(missing.piece.has_value());
    EXPECT_NE(missing.error.find("cannot be read"), std::string::npos);
}

} // namespace
} // namespace music
