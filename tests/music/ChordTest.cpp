/*
 * Checks the reading of chord numerals and note names, and the scale a melody uses over a chord.
 * Notes are pitch classes, 0 for C up to 11 for B, except in parseNoteName, which gives MIDI
 * numbers. A numeral is read against a Key, and the resulting chord then adapts that key's scale.
 */
#include "music/Chord.h"
#include "music/NoteName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace music {
namespace {

struct NumeralCase {
    const char* key;
    bool minor;
    const char* numeral;
    // Order matters, with the root first. For bVII in G, the seventh degree is 6, the flat lowers
    // it to 5, and a major triad on it gives 5, 9, 0.
    std::vector<int> tones;
};

TEST(Chord, NumeralsCountInTheKeysOwnScale)
{
    const std::vector<NumeralCase> cases{
        {"G", false, "I", {7, 11, 2}},
        {"G", false, "vi", {4, 7, 11}},
        {"G", false, "V7", {2, 6, 9, 0}},
        {"G", false, "bVII", {5, 9, 0}},
        {"D", true, "i", {2, 5, 9}},
        {"D", true, "VI", {10, 2, 5}},     // B-flat major, from the natural minor scale
        {"D", true, "V7", {9, 1, 4, 7}},   // upper case gives the raised third
        {"Bb", false, "IV", {3, 7, 10}},
        {"C", false, "ii7", {2, 5, 9, 0}},
        {"C", false, "Imaj7", {0, 4, 7, 11}},
        {"C", false, "viidim", {11, 2, 5}},
        {"C", false, "Vsus4", {7, 0, 2}},
        {"C", false, "IVadd9", {5, 9, 0, 7}},
        {"E", false, "iii", {8, 11, 3}},
    };
    for (const NumeralCase& c : cases) {
        SCOPED_TRACE(std::string(c.key) + (c.minor ? " minor " : " major ") + c.numeral);
        const Key key{*parsePitchClass(c.key), c.minor};
        const auto chord = Chord::fromNumeral(c.numeral, key);
        ASSERT_TRUE(chord.has_value());
        EXPECT_EQ(chord->tones, c.tones);
        EXPECT_EQ(chord->root, c.tones.front());
    }
}

TEST(Chord, RejectsWhatIsNotANumeral)
{
    const Key key{0, false};
    // The whole text has to be a numeral: mixed case, a suffix alone and even a trailing space are
    // refused.
    for (const char* text : {"", "VIII", "Iv", "X", "I9", "bb", "vi ", "maj7", "IIII"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Chord::fromNumeral(text, key).has_value());
    }
}

TEST(Chord, MelodyScaleTakesTheChordsOwnNotes)
{
    // Over A major in D minor the tune uses C sharp, not C; over the tonic the plain scale.
    const Key dMinor{2, true};
    const auto dominant = Chord::fromNumeral("V", dMinor);
    ASSERT_TRUE(dominant);
    const auto over = dominant->scaleOver(dMinor);
    // The scale keeps its order from the tonic and only the clashing note changes: the last entry,
    // 0, becomes the chord's 1.
    EXPECT_EQ(over, (std::array<int, 7>{2, 4, 5, 7, 9, 10, 1}));
    EXPECT_EQ(Chord::fromNumeral("i", dMinor)->scaleOver(dMinor), dMinor.pitchClasses());
    // A borrowed flat seventh in G major lowers F sharp to F.
    const Key gMajor{7, false};
    EXPECT_EQ(Chord::fromNumeral("bVII", gMajor)->scaleOver(gMajor), (std::array<int, 7>{7, 9, 11, 0, 2, 4, 5}));
}

TEST(NoteName, ReadsScientificPitch)
{
    // The number is 12 * (octave + 1) plus the pitch class: Bb2 is 36 + 10 = 46. A flat on C goes
    // below its own octave's start, so Cb4 is 59, not 71.
    EXPECT_EQ(parseNoteName("C4"), 60);
    EXPECT_EQ(parseNoteName("A4"), 69);
    EXPECT_EQ(parseNoteName("Bb2"), 46);
    EXPECT_EQ(parseNoteName("F#5"), 78);
    EXPECT_EQ(parseNoteName("Cb4"), 59);
    for (const char* bad : {"", "H4", "C", "C#", "C-1", "C9", "c4", "C4x", "Cbb4"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(parseNoteName(bad).has_value());
    }
    EXPECT_EQ(parsePitchClass("Eb"), 3);
    EXPECT_FALSE(parsePitchClass("Eb4").has_value());
}

} // namespace
} // namespace music
