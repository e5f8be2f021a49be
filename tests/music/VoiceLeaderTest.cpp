/*
 * Runs chord progressions through a voice leader and checks each voicing for its tones, its
 * register and the distance the voices move. The leader carries state from one chord to the next,
 * so one leader serves a whole case and the chords must be asked for in order. Each voicing is
 * kept as the reference for the next.
 */
#include "music/VoiceLeader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace music {
namespace {

// Each result is dereferenced unchecked, so the numerals must be ones that can be read in the
// given key.
std::vector<Chord> chords(const Key& key, const std::vector<const char*>& numerals)
{
    std::vector<Chord> result;
    for (const char* numeral : numerals) {
        result.push_back(*Chord::fromNumeral(numeral, key));
    }
    return result;
}

// The cases cover fewer voices than chord tones (V7 with three), as many, and more (triads with
// four or five), because the rules below differ between them.
struct ProgressionCase {
    Key key;
    std::vector<const char*> numerals;
    int voices;
};

TEST(VoiceLeader, MovesLittleAndStaysInItsRegister)
{
    const std::vector<ProgressionCase> cases{
        {{7, false}, {"I", "vi", "IV", "V"}, 3},
        {{2, true}, {"i", "VI", "iv", "V7"}, 3},
        {{2, true}, {"i", "VI", "iv", "V7"}, 4},
        {{2, false}, {"I", "vi", "ii", "V7"}, 4},
        {{4, false}, {"IV", "V", "iii", "vi"}, 5},
    };
    for (const ProgressionCase& c : cases) {
        SCOPED_TRACE(std::string(c.numerals[0]) + " ... with " + std::to_string(c.voices) + " voices");
        const int centre = 62;
        VoiceLeader leader(centre, c.voices);
        const auto progression = chords(c.key, c.numerals);
        std::vector<int> previous;
        // Eight times round: the voicing must neither creep away nor jump.
        for (int i = 0; i < 32; ++i) {
            const Chord& chord = progression[static_cast<std::size_t>(i % 4)];
            const auto voicing = leader.next(chord);
            // Has to stop the test on a mismatch: the movement check below indexes this voicing
            // and the previous one with the same voice number.
            ASSERT_EQ(static_cast<int>(voicing.size()), c.voices);
            EXPECT_TRUE(std::is_sorted(voicing.begin(), voicing.end()));
            for (const int pitch : voicing) {
                EXPECT_TRUE(chord.contains(pitch));
                // Fourteen semitones either side of 62 allow pitches from 48 to 76.
                EXPECT_LE(std::abs(pitch - centre), 14);
            }
            // Every chord tone but a dropped fifth is sounded.
            for (std::size_t t = 0; t < chord.tones.size(); ++t) {
                // Index 2 is the fifth. It may be missing only when the chord has more tones than
                // there are voices, as with a V7 for three voices.
                if (t == 2 && static_cast<int>(chord.tones.size()) > c.voices) {
                    continue;
                }
                EXPECT_TRUE(std::any_of(voicing.begin(), voicing.end(), [&](int p) { return (p % 12) == chord.tones[t]; }));
            }
            if (!previous.empty()) {
                // With a doubled tone the lowest voice is a bass line and may leap as basses do;
                // every other voice moves at most a fourth.
                const bool doubled = c.voices > static_cast<int>(chord.tones.size());
                int total = 0;
                for (std::size_t v = 0; v < voicing.size(); ++v) {
                    EXPECT_LE(std::abs(voicing[v] - previous[v]), v == 0 && doubled ? 9 : 5) << "voice " << v << " at chord " << i;
                    total += std::abs(voicing[v] - previous[v]);
                }
                // Tighter than the limits per voice taken together: three voices may move 9
                // semitones in all, not 3 * 5 = 15.
                EXPECT_LE(total, 3 * c.voices);
            }
            previous = voicing;
        }
    }
}

} // namespace
} // namespace music
