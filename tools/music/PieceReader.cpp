/*
 * Turns JSON text into a PieceSpec, or into one message naming the file, the field and the
 * problem. Small reader objects wrap the JSON objects and share a single error string, so the
 * first failure anywhere is the one reported and later steps can test for it. Order matters: key
 * and mode come before the progression, whose numerals depend on them, and bars and beats come
 * before the parts, whose patterns and bar ranges are checked against them. The piece is handed
 * over only if the error string is still empty at the end.
 */
#include "music/PieceReader.h"

#include "music/InstrumentLibrary.h"
#include "music/NoteName.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <initializer_list>
#include <sstream>

namespace music {

namespace {

using Json = nlohmann::json;

// Walks one JSON object, remembering the path to it for messages, and records the first
// problem; later reads after a problem are harmless no-ops.
class Fields {
public:
    // The object and the error string are held by reference, so both must outlive this reader.
    Fields(const Json& object, std::string path, std::string& error) : m_object(object), m_path(std::move(path)), m_error(error) {}

    // Tells whether the shared error is empty, so it also turns false after a failure in another
    // reader using the same string.
    [[nodiscard]] bool ok() const { return m_error.empty(); }
    [[nodiscard]] bool has(const char* name) const { return m_object.contains(name); }
    // At the top level the prefix is empty and "tempo" stays "tempo"; inside a part, "steps"
    // becomes "parts[2].steps".
    [[nodiscard]] std::string path(const std::string& name) const { return m_path.empty() ? name : m_path + "." + name; }

    // Takes the full path of the field and adds no prefix, so callers pass it through path() or
    // write it out.
    void fail(const std::string& field, const std::string& problem)
    {
        if (m_error.empty()) {
            m_error = field + ": " + problem;
        }
    }

    // Called before the fields are read, so a misspelled name is reported as unknown rather than
    // its correct form as missing.
    void allowOnly(std::initializer_list<const char*> names)
    {
        for (const auto& [name, value] : m_object.items()) {
            bool known = false;
            for (const char* allowed : names) {
                known = known || name == allowed;
            }
            if (!known) {
                fail(path(name), "unknown field");
            }
        }
    }

    // Returns a pointer into the JSON object, or null when the field is absent. A JSON null counts
    // as present and is left to the caller's type check.
    const Json* find(const char* name, bool required)
    {
        if (!m_object.contains(name)) {
            if (required) {
                fail(path(name), "missing");
            }
            return nullptr;
        }
        return &m_object.at(name);
    }

    // A field without a fallback is required; the numeric readers share this rule. After a failure
    // the lower limit is returned as a placeholder, which keeps the value in range while reading
    // goes on.
    double number(const char* name, double low, double high, std::optional<double> fallback)
    {
        const Json* value = find(name, !fallback);
        if (!value) {
            return fallback.value_or(low);
        }
        if (!value->is_number()) {
            fail(path(name), "must be a number");
            return low;
        }
        const double x = value->get<double>();
        if (!(x >= low && x <= high)) {
            std::ostringstream range;
            range << "must be between " << low << " and " << high;
            fail(path(name), range.str());
            return low;
        }
        return x;
    }

    // Accepts only the listed values, and the first of them doubles as the placeholder after an
    // error. A value of 12 for bars gives "must be one of 8, 16"; 8.0 is refused too, since JSON
    // reads it as a floating-point number.
    int integer(const char* name, std::initializer_list<int> allowed, std::optional<int> fallback)
    {
        const Json* value = find(name, !fallback);
        if (!value) {
            return fallback.value_or(*allowed.begin());
        }
        if (value->is_number_integer()) {
            const int x = value->get<int>();
            for (const int a : allowed) {
                if (x == a) {
                    return x;
                }
            }
        }
        std::string list;
        for (const int a : allowed) {
            list += (list.empty() ? "" : ", ") + std::to_string(a);
        }
        fail(path(name), "must be one of " + list);
        return *allowed.begin();
    }

    int integerIn(const char* name, int low, int high, std::optional<int> fallback)
    {
        const Json* value = find(name, !fallback);
        if (!value) {
            return fallback.value_or(low);
        }
        // The range is tested in long long, before narrowing: 4294967298 would otherwise be cut
        // down to 2 and could pass.
        if (!value->is_number_integer() || value->get<long long>() < low || value->get<long long>() > high) {
            fail(path(name), "must be a whole number from " + std::to_string(low) + " to " + std::to_string(high));
            return low;
        }
        return value->get<int>();
    }

    std::string text(const char* name, bool required, const std::string& fallback = {})
    {
        const Json* value = find(name, required);
        if (!value) {
            return fallback;
        }
        if (!value->is_string()) {
            fail(path(name), "must be a string");
            return fallback;
        }
        return value->get<std::string>();
    }

    int note(const char* name, std::optional<int> fallback)
    {
        const std::string written = text(name, !fallback);
        if (written.empty()) {
            return fallback.value_or(60);
        }
        // "G4" gives 12 * (4 + 1) + 7 = 67. After a bad name, 60 stands in so that reading can
        // continue.
        const auto midi = parseNoteName(written);
        if (!midi) {
            fail(path(name), "'" + written + "' is not a note such as \"G4\" or \"Bb2\"");
            return 60;
        }
        return *midi;
    }

private:
    const Json& m_object;
    std::string m_path;
    std::string& m_error;
};

// An empty pattern passes this test, so callers check the length as well.
bool validSteps(const std::string& steps, std::string_view alphabet) { return steps.find_first_not_of(alphabet) == std::string::npos; }

// Reads a kit or a fill. Problems go to the caller's reader under the given path, and a bad entry
// is left out while the loop goes on.
std::vector<DrumLine> readKit(const Json& kit, const std::string& path, int stepsPerBar, Fields& fields)
{
    std::vector<DrumLine> lines;
    if (!kit.is_object() || kit.empty()) {
        fields.fail(path, "must be an object of drum names and step patterns");
        return lines;
    }
    for (const auto& [name, value] : kit.items()) {
        const std::string field = path + "." + name;
        const auto sound = drumSoundNamed(name);
        if (!sound) {
            fields.fail(field, "unknown drum");
            continue;
        }
        // The type test must come first, because get<std::string>() throws on any other type. The
        // length is 16 steps for four beats in a bar and 12 for three.
        if (!value.is_string() || static_cast<int>(value.get<std::string>().size()) != stepsPerBar ||
            !validSteps(value.get<std::string>(), "Xxo-.")) {
            fields.fail(field, "must be " + std::to_string(stepsPerBar) + " steps of X x o - .");
            continue;
        }
        lines.push_back({*sound, value.get<std::string>()});
    }
    return lines;
}

// Reads one entry of the parts list, using the piece's bar count and beats, which must be set by
// then. On an error it returns a half-filled part, and the caller then drops the whole piece.
PartSpec readPart(const Json& json, const std::string& path, const PieceSpec& piece, std::string& error)
{
    PartSpec part;
    // The reader below needs an object to look fields up in, so the error is written directly
    // here.
    if (!json.is_object()) {
        error = path + ": must be an object";
        return part;
    }
    Fields fields(json, path, error);
    // One list serves all four roles, so a new field has to be added here whichever role uses it.
    fields.allowOnly({"role", "instrument", "style", "steps", "kit", "fill", "centre", "voices", "octaveShift", "level",
                      "pan", "spread", "reverb", "articulation", "bars"});
    const std::string role = fields.text("role", true);
    if (role == "melody") {
        part.role = PartRole::Melody;
    } else if (role == "chords") {
        part.role = PartRole::Chords;
    } else if (role == "bass") {
        part.role = PartRole::Bass;
    } else if (role == "drums") {
        part.role = PartRole::Drums;
    } else if (fields.ok()) {
        fields.fail(fields.path("role"), "must be melody, chords, bass or drums");
    }
    // The remaining fields depend on the role, so there is no point in reading on without a valid
    // one.
    if (!fields.ok()) {
        return part;
    }

    if (part.role != PartRole::Drums) {
        part.instrument = fields.text("instrument", true);
        // The made instrument is used only to test that the name is known. "drums" is refused by
        // name, as drum parts are chosen by their role.
        if (fields.ok() && (part.instrument == "drums" || !makeInstrument(part.instrument))) {
            fields.fail(fields.path("instrument"), "unknown instrument '" + part.instrument + "'");
        }
    }
    const int stepsPerBar = piece.stepsPerBar();
    if (part.role == PartRole::Chords) {
        const std::string style = fields.text("style", true);
        static const std::vector<std::pair<std::string, ChordStyle>> kStyles{
            {"sustain", ChordStyle::Sustain}, {"block", ChordStyle::Block},  {"arpeggio", ChordStyle::Arpeggio},
            {"upDown", ChordStyle::UpDown},   {"strum", ChordStyle::Strum}, {"roll", ChordStyle::Roll}};
        bool known = false;
        for (const auto& [name, value] : kStyles) {
            if (name == style) {
                part.style = value;
                known = true;
            }
        }
        if (!known && fields.ok()) {
            fields.fail(fields.path("style"), "must be sustain, block, arpeggio, upDown, strum or roll");
        }
        part.voices = fields.integerIn("voices", 2, 6, 3);
        part.centre = fields.note("centre", std::nullopt);
    }
    if (part.role == PartRole::Bass) {
        part.centre = fields.note("centre", std::nullopt);
    }
    // Depends on the style read above. Melody parts, drum parts and sustained chords take no step
    // pattern of this kind.
    const bool needsSteps = part.role == PartRole::Bass || (part.role == PartRole::Chords && part.style != ChordStyle::Sustain);
    if (needsSteps) {
        part.steps = fields.text("steps", true);
        // Strummed chords spell out a direction, other chords only a loudness, and the bass names
        // chord tones. In 4/4 "R...5...R...5..." is a valid bass pattern: 16 characters, all from
        // its alphabet.
        const std::string_view alphabet = part.role == PartRole::Bass ? "R53OAr5oa." : part.style == ChordStyle::Strum ? "DdUu." : "Xxo-.";
        if (fields.ok() && (static_cast<int>(part.steps.size()) != stepsPerBar || !validSteps(part.steps, alphabet))) {
            fields.fail(fields.path("steps"), "must be " + std::to_string(stepsPerBar) + " steps of " + std::string(alphabet));
        }
    }
    if (part.role == PartRole::Drums) {
        if (const Json* kit = fields.find("kit", true)) {
            part.kit = readKit(*kit, fields.path("kit"), stepsPerBar, fields);
        }
        // Without a fill the list stays empty, which means that the kit plays on.
        if (const Json* fill = fields.find("fill", false)) {
            part.fill = readKit(*fill, fields.path("fill"), stepsPerBar, fields);
        }
    }
    if (part.role == PartRole::Melody) {
        part.octaveShift = fields.integerIn("octaveShift", -2, 2, 0);
    }
    part.level = fields.number("level", 0.0, 2.0, 0.5);
    part.pan = fields.number("pan", -1.0, 1.0, 0.0);
    part.spread = fields.number("spread", 0.0, 1.0, 0.0);
    part.reverb = fields.number("reverb", 0.0, 1.0, 0.2);
    // Above 1 a note lasts beyond the next step, so neighbouring notes overlap.
    part.articulation = fields.number("articulation", 0.05, 1.5, 0.9);
    // Set first, so a part without "bars" plays to the end of the piece.
    part.lastBar = piece.bars;
    if (const Json* bars = fields.find("bars", false)) {
        // The tests run left to right: shape before indexing, and types before the values are
        // taken. In an 8-bar piece [5, 8] and [3, 3] pass, while [0, 4], [6, 5] and [5, 9] fail.
        if (!bars->is_array() || bars->size() != 2 || !(*bars)[0].is_number_integer() || !(*bars)[1].is_number_integer() ||
            (*bars)[0].get<int>() < 1 || (*bars)[0].get<int>() > (*bars)[1].get<int>() || (*bars)[1].get<int>() > piece.bars) {
            fields.fail(fields.path("bars"), "must be [first, last] with 1 <= first <= last <= " + std::to_string(piece.bars));
        } else {
            part.firstBar = (*bars)[0].get<int>();
            part.lastBar = (*bars)[1].get<int>();
        }
    }
    return part;
}

} // namespace

PieceReadResult PieceReader::parse(std::string_view text, const std::string& fileName)
{
    PieceReadResult result;
    // The last argument turns exceptions off, so malformed text comes back as a discarded value
    // and is reported like the other errors.
    const Json json = Json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        result.error = fileName + ": not a JSON object";
        return result;
    }
    std::string error;
    Fields fields(json, "", error);
    fields.allowOnly({"title", "key", "mode", "tempo", "beatsPerBar", "bars", "progression", "barsPerChord", "seed", "swing",
                      "humanize", "melody", "reverb", "parts"});
    PieceSpec piece;
    piece.title = fields.text("title", true);
    const std::string tonic = fields.text("key", true);
    // The name is looked up only if it was read without a problem. "Bb" gives 11 - 1 = 10.
    if (fields.ok()) {
        if (const auto pc = parsePitchClass(tonic)) {
            piece.key.tonic = *pc;
        } else {
            fields.fail("key", "'" + tonic + "' is not a key such as \"G\" or \"Bb\"");
        }
    }
    const std::string mode = fields.text("mode", true);
    if (fields.ok() && mode != "major" && mode != "minor") {
        fields.fail("mode", "must be major or minor");
    }
    piece.key.minor = mode == "minor";
    // Passing std::nullopt makes the field required; where a number is passed instead, it is the
    // default.
    piece.tempo = fields.number("tempo", 40.0, 200.0, std::nullopt);
    piece.beatsPerBar = fields.integer("beatsPerBar", {3, 4}, 4);
    piece.bars = fields.integer("bars", {8, 16}, std::nullopt);
    piece.barsPerChord = fields.integer("barsPerChord", {1, 2}, 1);
    piece.seed = static_cast<std::uint64_t>(fields.integerIn("seed", 0, 1 << 30, std::nullopt));
    piece.swing = fields.number("swing", 0.0, 1.0, 0.0);
    piece.humanize = fields.number("humanize", 0.0, 1.0, 0.5);

    if (const Json* progression = fields.find("progression", true)) {
        if (!progression->is_array() || progression->size() != 4) {
            fields.fail("progression", "must be a list of four chord numerals");
        } else {
            for (std::size_t i = 0; i < 4; ++i) {
                const Json& numeral = (*progression)[i];
                const std::string field = "progression[" + std::to_string(i) + "]";
                // An entry that is not a string becomes an empty chord, so it gets the same
                // message as an unknown numeral.
                const auto chord = numeral.is_string() ? Chord::fromNumeral(numeral.get<std::string>(), piece.key) : std::nullopt;
                if (!chord) {
                    fields.fail(field, "must be a chord numeral such as \"IV\", \"vi\", \"V7\" or \"bVII\"");
                    break;
                }
                piece.progression.push_back(*chord);
            }
        }
    }

    if (const Json* melody = fields.find("melody", true)) {
        if (!melody->is_object()) {
            fields.fail("melody", "must be an object");
        } else {
            // This reader has its own path prefix but the same error string, so a failure here
            // also makes fields.ok() false.
            Fields m(*melody, "melody", error);
            m.allowOnly({"low", "high", "density"});
            piece.melody.low = m.note("low", std::nullopt);
            piece.melody.high = m.note("high", std::nullopt);
            piece.melody.density = m.number("density", 0.0, 1.0, 0.5);
            // Skipped after an error, when the notes may be placeholders. G4 to F5 is 77 - 67 = 10
            // and just passes.
            if (m.ok() && piece.melody.high - piece.melody.low < 10) {
                m.fail("melody.high", "must lie at least ten semitones above melody.low");
            }
        }
    }
    // An absent object leaves the defaults of ReverbSpec, which match the fallbacks used below.
    if (const Json* reverb = fields.find("reverb", false)) {
        if (!reverb->is_object()) {
            fields.fail("reverb", "must be an object");
        } else {
            Fields r(*reverb, "reverb", error);
            r.allowOnly({"room", "damping", "wet"});
            piece.reverb.room = r.number("room", 0.0, 1.0, 0.7);
            piece.reverb.damping = r.number("damping", 0.0, 1.0, 0.4);
            piece.reverb.wet = r.number("wet", 0.0, 1.0, 0.25);
        }
    }
    // Bars, beats and tempo must all be valid for this to mean anything. Eight bars of four beats
    // last 32 * 60 / 100 = 19.2 s at tempo 100 and are refused; at 96 they last exactly 20 s and
    // pass.
    if (fields.ok() && piece.loopSeconds() < kShortestLoopSeconds) {
        std::ostringstream problem;
        problem << "the loop lasts " << std::round(piece.loopSeconds() * 10.0) / 10.0 << " s at " << piece.tempo
                << " beats a minute; it must last at least " << kShortestLoopSeconds << " s";
        fields.fail("bars", problem.str());
    }

    // A missing list is reported even so, but the parts are read only when the rest of the piece
    // is valid.
    if (const Json* parts = fields.find("parts", true); parts && fields.ok()) {
        if (!parts->is_array() || parts->empty()) {
            fields.fail("parts", "must be a non-empty list");
        } else {
            // Stops at the first bad part, since readPart writes to the same error string.
            for (std::size_t i = 0; i < parts->size() && error.empty(); ++i) {
                piece.parts.push_back(readPart((*parts)[i], "parts[" + std::to_string(i) + "]", piece, error));
            }
        }
    }

    // The file name is put in front only here, giving for example "song.json: parts[1].role:
    // missing".
    if (!error.empty()) {
        result.error = fileName + ": " + error;
        return result;
    }
    result.piece = std::move(piece);
    return result;
}

PieceReadResult PieceReader::readFile(const std::filesystem::path& path)
{
    // Binary mode hands the bytes to the parser unchanged on every platform.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return {std::nullopt, path.string() + ": cannot be read"};
    }
    std::ostringstream text;
    // An empty file yields empty text, which parse() then reports as not being a JSON object.
    text << file.rdbuf();
    return parse(text.str(), path.string());
}

} // namespace music
