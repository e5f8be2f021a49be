#pragma once

#include "artgen/Colors.h"

#include <optional>
#include <string>
#include <vector>

namespace artgen {

enum class EyeShape { Round, Almond, Upturned, Downturned, Wide, Hooded };
enum class FaceShape { Round, Oval, Heart, SoftSquare, Long };
enum class HairStyle {
    LongWaves, BraidedUpdo, Bob, TwinTails, Ponytail, NaturalCurls,
    StraightLong, HighBun, Pixie, SideBraid, WavyBob, StraightFringe
};
enum class Theme {
    SpringGarden, EveningGala, CityStreet, Seaside, Sporty, BohoFestival,
    WinterFairy, RetroSixties, PopIdol, AutumnForest, CandyPastel, RoyalBall
};

struct Palette {
    Rgb base, accent, light;
};

// One girl's identity, read from games/<key>/girl.json.
struct GirlParams {
    std::string key;  // the module key (the folder's name)
    std::string name; // shown on her card and title picture
    Rgb skin;
    bool freckles = false;
    Rgb eyeColor;
    EyeShape eyeShape = EyeShape::Round;
    FaceShape faceShape = FaceShape::Oval;
    HairStyle hairStyle = HairStyle::LongWaves;
    Rgb hairColor;
    Palette palette;
    Theme theme = Theme::SpringGarden;
};

// The twelve module keys in line-up order.
const std::vector<std::string>& moduleKeys();

struct GirlParamsResult {
    std::optional<GirlParams> params;
    std::string error; // "<file>: <field>: <what is wrong>" when params is empty
};

// Reads and checks one parameter file. Every field is required, unknown fields are refused (a
// typo must not fall back to a default silently), and the error names the file and the field.
GirlParamsResult parseGirlParams(const std::string& text, const std::string& fileName, const std::string& key);
GirlParamsResult readGirlParams(const std::string& gamesDir, const std::string& key);

} // namespace artgen
