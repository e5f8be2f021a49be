/*
 * Checks the rules a written melody keeps, over many combinations of metre, mode, length, density
 * and seed. The helper piece() builds the parameters as JSON and sends them through PieceReader,
 * and MelodyWriter turns the resulting spec into notes placed in beats. The notes are then held
 * against that same spec: its range, its chord for each bar and its key. A last test compares
 * whole tunes to show that they depend on the seed.
 */
#include "music/MelodyWriter.h"
#include "music/PieceReader.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <string>

namespace music {
namespace {

PieceSpec piece(int seed, int beatsPerBar, const char* mode, int bars, double density)
{
    nlohmann::json json = nlohmann::json::parse(R"({
      "title": "Test", "key": "A", "tempo": 60, "seed": 1,
      "progression": ["I", "IV", "V7", "vi"],
      "melody": { "low": "E5", "high": "A6" },
      "parts": [ { "role": "melody", "instrument": "flute" } ]
    })");
    json["seed"] = seed;
    json["beatsPerBar"] = beatsPerBar;
    json["mode"] = mode;
    json["bars"] = bars;
    json["melody"]["density"] = density;
    if (std::string(mode) == "minor") {
        // The numerals in the base text are for a major key, so a minor piece needs its own. Four
        // plain strings in braces become a JSON array.
        json["progression"] = {"i", "iv", "V7", "VI"};
    }
    auto result = PieceReader::parse(json.dump(), "test.json");
    EXPECT_TRUE(result.piece) << result.error;
    return *result.piece;
}

TEST(MelodyWriter, WritesASingableTuneForEveryShapeOfPiece)
{
    for (const int beats : {3, 4}) {
        for (const char* mode : {"major", "minor"}) {
            for (const int bars : {8, 16}) {
                for (int seed = 1; seed <= 12; ++seed) {
                    // Seeds step the density through 1/3, 2/3, 1 and 0, so twelve seeds try each
                    // value three times.
                    const double density = (seed % 4) / 3.0;
                    SCOPED_TRACE(std::to_string(beats) + " beats, " + mode + ", " + std::to_string(bars) + " bars, seed " + std::to_string(seed));
                    const PieceSpec spec = piece(seed, beats, mode, bars, density);
                    const auto tune = MelodyWriter(spec).write();
                    ASSERT_GE(tune.size(), static_cast<std::size_t>(bars));
                    double end = 0.0;
                    for (std::size_t i = 0; i < tune.size(); ++i) {
                        const TuneNote& note = tune[i];
                        EXPECT_GE(note.pitch, spec.melody.low);
                        EXPECT_LE(note.pitch, spec.melody.high);
                        // Rests between notes are allowed; only a start before the previous note's
                        // end fails, with a little room for rounding.
                        EXPECT_GE(note.beat, end - 1e-9) << "notes overlap at " << i;
                        end = note.beat + note.length;
                        // The beat is cut to a whole number before the integer division: beat 9.5
                        // in 4/4 gives 9 / 4, bar 2 counted from 0.
                        const int bar = static_cast<int>(note.beat) / beats;
                        const Chord& chord = spec.chordAtBar(bar);
                        // Only the chord's own notes and the scale over it: nothing that clashes.
                        const auto scale = chord.scaleOver(spec.key);
                        EXPECT_NE(std::find(scale.begin(), scale.end(), note.pitch % 12), scale.end()) << "note " << i;
                        // Applies only to a note that starts exactly on the bar line; a bar that
                        // opens with a rest or a held note is not tested.
                        if (note.beat == bar * beats) {
                            EXPECT_TRUE(chord.contains(note.pitch)) << "downbeat of bar " << bar + 1;
                        }
                        if (i > 0) {
                            // Within a phrase no leap beyond a sixth; a new phrase may start an octave away.
                            const bool phraseStart = bar % 4 == 0 && tune[i - 1].beat < bar * beats;
                            // Only the first note of a phrase gets the octave. In 4/4, a note at
                            // beat 16 after one at 15 may move 12 semitones, but the next one at
                            // 17 only 9.
                            EXPECT_LE(std::abs(note.pitch - tune[i - 1].pitch), phraseStart ? 12 : 9) << "leap into note " << i;
                        }
                    }
                    EXPECT_LE(end, bars * beats + 1e-9);
                    // The second phrase opens with the first one's motif.
                    std::vector<std::pair<double, int>> first;
                    std::vector<std::pair<double, int>> second;
                    // Bars 1 and 2 are compared with bars 5 and 6, moved back four bars so that
                    // the beats match: beat 17 in 4/4 becomes 1.
                    for (const TuneNote& note : tune) {
                        if (note.beat < 2 * beats) {
                            first.emplace_back(note.beat, note.pitch);
                        } else if (note.beat >= 4 * beats && note.beat < 6 * beats) {
                            second.emplace_back(note.beat - 4 * beats, note.pitch);
                        }
                    }
                    EXPECT_EQ(first, second);
                }
            }
        }
    }
}

TEST(MelodyWriter, TheSeedDecidesTheTune)
{
    const auto once = MelodyWriter(piece(3, 4, "major", 16, 0.5)).write();
    const auto again = MelodyWriter(piece(3, 4, "major", 16, 0.5)).write();
    const auto other = MelodyWriter(piece(4, 4, "major", 16, 0.5)).write();
    // The loop indexes both tunes by the length of the first, so equal sizes must be certain
    // before it.
    ASSERT_EQ(once.size(), again.size());
    for (std::size_t i = 0; i < once.size(); ++i) {
        EXPECT_EQ(once[i].pitch, again[i].pitch);
        EXPECT_EQ(once[i].beat, again[i].beat);
        EXPECT_EQ(once[i].accent, again[i].accent);
    }
    // A different length already settles it and skips the loop, which keeps other[i] within range.
    bool differs = once.size() != other.size();
    for (std::size_t i = 0; !differs && i < once.size(); ++i) {
        differs = once[i].pitch != other[i].pitch || once[i].beat != other[i].beat;
    }
    EXPECT_TRUE(differs);
}

} // namespace
} // namespace music
