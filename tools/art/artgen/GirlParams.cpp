/*
 * Turns the JSON text that describes a girl into typed parameters, or into one error message
 * naming the file and field. The reading function loads the text and hands it to the parsing
 * function, which checks the module key, the syntax and the top-level type before it walks the
 * fields with a single Checker. The getters don't stop at a fault: they record it and return a
 * fallback, so the walk runs to its end. Only then is the Checker asked whether the values may be
 * used.
 */
#include "artgen/GirlParams.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>
#include <utility>

namespace artgen {

namespace {

using nlohmann::json;

// Table from the spelling in the JSON to the enum value. The first entry doubles as the fallback
// of word(), so a table must not be empty.
template <class E, std::size_t N> using Words = std::array<std::pair<const char*, E>, N>;

const Words<EyeShape, 6> kEyeShapes{{{"round", EyeShape::Round}, {"almond", EyeShape::Almond},
                                     {"upturned", EyeShape::Upturned}, {"downturned", EyeShape::Downturned},
                                     {"wide", EyeShape::Wide}, {"hooded", EyeShape::Hooded}}};
const Words<FaceShape, 5> kFaceShapes{{{"round", FaceShape::Round}, {"oval", FaceShape::Oval},
                                       {"heart", FaceShape::Heart}, {"softSquare", FaceShape::SoftSquare},
                                       {"long", FaceShape::Long}}};
const Words<HairStyle, 12> kHairStyles{{{"longWaves", HairStyle::LongWaves}, {"braidedUpdo", HairStyle::BraidedUpdo},
                                        {"bob", HairStyle::Bob}, {"twinTails", HairStyle::TwinTails},
                                        {"ponytail", HairStyle::Ponytail}, {"naturalCurls", HairStyle::NaturalCurls},
                                        {"straightLong", HairStyle::StraightLong}, {"highBun", HairStyle::HighBun},
                                        {"pixie", HairStyle::Pixie}, {"sideBraid", HairStyle::SideBraid},
                                        {"wavyBob", HairStyle::WavyBob}, {"straightFringe", HairStyle::StraightFringe}}};
const Words<Theme, 12> kThemes{{{"springGarden", Theme::SpringGarden}, {"eveningGala", Theme::EveningGala},
                                {"cityStreet", Theme::CityStreet}, {"seaside", Theme::Seaside},
                                {"sporty", Theme::Sporty}, {"bohoFestival", Theme::BohoFestival},
                                {"winterFairy", Theme::WinterFairy}, {"retroSixties", Theme::RetroSixties},
                                {"popIdol", Theme::PopIdol}, {"autumnForest", Theme::AutumnForest},
                                {"candyPastel", Theme::CandyPastel}, {"royalBall", Theme::RoyalBall}}};

// Walks the document and remembers the first fault, named by its dotted field path.
class Checker {
public:
    explicit Checker(std::string file) : m_file(std::move(file)) {}

    // Must be asked after the walk, because a fallback such as false or the first enum value looks
    // just like real input.
    bool failed() const { return !m_error.empty() || !m_unknown.empty(); }
    // A field that is missing or wrong says more than a stray one (often the same typo).
    const std::string& error() const { return m_error.empty() ? m_unknown : m_error; }

    // Later faults are dropped, so the order of the checks in parseGirlParams decides which one is
    // reported.
    void fail(const std::string& field, const std::string& what)
    {
        if (m_error.empty())
            m_error = m_file + ": " + field + ": " + what;
    }

    // The object at `field`, with exactly the given keys.
    const json* object(const json& parent, const std::string& key, const std::string& field,
                       std::initializer_list<const char*> keys)
    {
        const json* v = member(parent, key, field);
        if (!v)
            return nullptr;
        if (!v->is_object()) {
            fail(field, "expected an object");
            return nullptr;
        }
        // A stray key does not reject the object: it is still returned, so that its expected
        // fields get checked too. Absent keys are not noticed here but by the getter that asks for
        // them.
        refuseUnknown(*v, field, keys);
        return v;
    }

    // An empty field stands for the top level. With "tnoe" typed for "tone" inside skin, this
    // notes skin.tnoe as unknown; the later lookup of skin.tone then records "missing", and that
    // is the message reported.
    void refuseUnknown(const json& obj, const std::string& field, std::initializer_list<const char*> keys)
    {
        for (auto it = obj.begin(); it != obj.end(); ++it) {
            bool known = std::any_of(keys.begin(), keys.end(), [&](const char* k) { return it.key() == k; });
            if (!known && m_unknown.empty())
                m_unknown = m_file + ": " + join(field, it.key()) + ": unknown field";
        }
    }

    std::string string(const json& parent, const std::string& key, const std::string& field)
    {
        const json* v = member(parent, key, field);
        if (!v)
            return {};
        // The type is tested first because get<std::string>() throws on a value that is not a
        // string.
        if (!v->is_string() || v->get<std::string>().empty()) {
            fail(field, "expected a non-empty text");
            return {};
        }
        return v->get<std::string>();
    }

    bool boolean(const json& parent, const std::string& key, const std::string& field)
    {
        const json* v = member(parent, key, field);
        if (!v)
            return false;
        if (!v->is_boolean()) {
            fail(field, "expected true or false");
            return false;
        }
        return v->get<bool>();
    }

    Rgb color(const json& parent, const std::string& key, const std::string& field)
    {
        const json* v = member(parent, key, field);
        if (!v)
            return {};
        // A value of another type and a text that does not parse both end as nullopt, and so share
        // one message.
        std::optional<Rgb> c = v->is_string() ? parseHexColor(v->get<std::string>()) : std::nullopt;
        if (!c) {
            fail(field, "expected a colour \"#rrggbb\"");
            return {};
        }
        return *c;
    }

    // Matches the whole word with its case: for the face, "oval" gives FaceShape::Oval while
    // "Oval" is a fault.
    template <class E, std::size_t N> E word(const json& parent, const std::string& key, const std::string& field,
                                             const Words<E, N>& words)
    {
        const json* v = member(parent, key, field);
        if (!v)
            return words[0].second;
        if (v->is_string())
            for (const auto& [w, e] : words)
                if (v->get<std::string>() == w)
                    return e;
        // Reached when nothing matched or the value is not a string. The message lists the table
        // in order, for example "expected one of round, oval, heart, softSquare, long".
        std::string list;
        for (const auto& [w, e] : words)
            list += (list.empty() ? "" : ", ") + std::string(w);
        fail(field, "expected one of " + list);
        return words[0].second;
    }

    // join("skin", "tone") gives "skin.tone"; join("", "name") gives just "name".
    static std::string join(const std::string& field, const std::string& key)
    {
        return field.empty() ? key : field + "." + key;
    }

private:
    // The pointer leads into the parsed document and is valid only while that lives unchanged. A
    // key holding JSON null counts as present, so the caller reports a wrong type rather than
    // "missing".
    const json* member(const json& parent, const std::string& key, const std::string& field)
    {
        auto it = parent.find(key);
        if (it == parent.end()) {
            fail(field, "missing");
            return nullptr;
        }
        return &*it;
    }

    std::string m_file;
    // The first missing or wrong field; empty means none so far.
    std::string m_error;
    // The first unknown field, kept apart so that it can't take the place of a fault found later.
    std::string m_unknown;
};

} // namespace

const std::vector<std::string>& moduleKeys()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const std::vector<std::string> keys{"imbrel", "zorath", "brasko", "meriwen", "pendrel", "dostra",
                                               "kestrin", "varnel", "hovrin", "quillan", "olvine", "tessaro"};
    return keys;
}

GirlParamsResult parseGirlParams(const std::string& text, const std::string& fileName, const std::string& key)
{
    GirlParamsResult result;
    const auto& keys = moduleKeys();
    // Checked before the text is parsed, so a wrong key is reported even if the JSON is broken as
    // well.
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
        result.error = fileName + ": not one of the twelve module keys: " + key;
        return result;
    }
    // The last argument turns exceptions off: bad syntax, or an empty text, comes back as a
    // discarded value.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        result.error = fileName + ": not valid JSON";
        return result;
    }
    Checker c(fileName);
    // The top level has no parent to look it up in, so object() can't do this check.
    if (!doc.is_object()) {
        result.error = fileName + ": expected an object at the top";
        return result;
    }
    c.refuseUnknown(doc, "", {"name", "skin", "eyes", "face", "hair", "palette", "theme"});

    GirlParams p;
    p.key = key;
    p.name = c.string(doc, "name", "name");
    // If skin is absent or not an object, that fault is already recorded and its inner fields are
    // skipped.
    if (const json* skin = c.object(doc, "skin", "skin", {"tone", "freckles"})) {
        p.skin = c.color(*skin, "tone", "skin.tone");
        p.freckles = c.boolean(*skin, "freckles", "skin.freckles");
    }
    if (const json* eyes = c.object(doc, "eyes", "eyes", {"color", "shape"})) {
        p.eyeColor = c.color(*eyes, "color", "eyes.color");
        p.eyeShape = c.word(*eyes, "shape", "eyes.shape", kEyeShapes);
    }
    p.faceShape = c.word(doc, "face", "face", kFaceShapes);
    if (const json* hair = c.object(doc, "hair", "hair", {"style", "color"})) {
        p.hairStyle = c.word(*hair, "style", "hair.style", kHairStyles);
        p.hairColor = c.color(*hair, "color", "hair.color");
    }
    if (const json* pal = c.object(doc, "palette", "palette", {"base", "accent", "light"})) {
        p.palette.base = c.color(*pal, "base", "palette.base");
        p.palette.accent = c.color(*pal, "accent", "palette.accent");
        p.palette.light = c.color(*pal, "light", "palette.light");
    }
    p.theme = c.word(doc, "theme", "theme", kThemes);

    // The parameters are handed out only after a walk without faults; otherwise p, which may hold
    // fallbacks, is dropped.
    if (c.failed())
        result.error = c.error();
    else
        result.params = p;
    return result;
}

GirlParamsResult readGirlParams(const std::string& gamesDir, const std::string& key)
{
    std::string file = gamesDir + "/" + key + "/girl.json";
    // Binary mode hands the bytes to the parser without line-end translation.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        GirlParamsResult r;
        r.error = file + ": cannot be read";
        return r;
    }
    std::ostringstream text;
    // An empty file leaves the text empty, which the parser then reports as not valid JSON.
    text << in.rdbuf();
    return parseGirlParams(text.str(), file, key);
}

} // namespace artgen
