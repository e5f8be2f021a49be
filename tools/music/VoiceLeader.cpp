/*
 * Picks a voicing for each chord by trying every combination of pitches near the centre and
 * keeping the cheapest. The chord is first fitted to the number of voices, then each tone gets its
 * list of candidate pitches. The chosen voicing is stored and used to price the next one, so
 * chords must be passed in playing order, with one object per progression.
 */
#include "music/VoiceLeader.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace music {

VoiceLeader::VoiceLeader(int centre, int voices) : m_centre(centre), m_voices(std::max(1, voices)) {}

std::vector<int> VoiceLeader::pitchClassesFor(const Chord& chord) const
{
    std::vector<int> classes = chord.tones;
    // Too few voices: the fifth goes first, as it adds least to the chord's colour.
    while (static_cast<int>(classes.size()) > m_voices && classes.size() > 2) {
        classes.erase(classes.begin() + 2);
    }
    // Too many: double the root, then the fifth.
    for (std::size_t i = 0; static_cast<int>(classes.size()) < m_voices; ++i) {
        // Extra voices alternate root and fifth: a triad in five voices gains root, then fifth.
        // The min falls back to the second tone for a two-note chord, which has no third entry.
        classes.push_back(chord.tones[i % 2 == 0 ? 0 : std::min<std::size_t>(2, chord.tones.size() - 1)]);
    }
    classes.resize(static_cast<std::size_t>(m_voices));
    return classes;
}

std::vector<int> VoiceLeader::next(const Chord& chord)
{
    const std::vector<int> classes = pitchClassesFor(chord);
    // Doubled tones need two octaves to choose from; the widest chord spans a tenth or so.
    const bool doubled = classes.size() > chord.tones.size();
    const int reach = doubled ? 15 : 12;
    const int widest = doubled ? 19 : 16;
    std::vector<std::vector<int>> candidates;
    for (const int pc : classes) {
        std::vector<int> options;
        for (int pitch = m_centre - reach; pitch <= m_centre + reach; ++pitch) {
            // The double modulo keeps negative pitches in 0..11: -1 becomes 11. Chord tones must
            // lie in that range to find any candidates.
            if (((pitch % 12) + 12) % 12 == pc) {
                options.push_back(pitch);
            }
        }
        candidates.push_back(options);
    }

    std::vector<int> best;
    double bestCost = std::numeric_limits<double>::max();
    std::vector<std::size_t> choice(classes.size(), 0);
    std::vector<int> voicing(classes.size());
    for (;;) {
        for (std::size_t v = 0; v < classes.size(); ++v) {
            voicing[v] = candidates[v][choice[v]];
        }
        std::vector<int> sorted = voicing;
        std::sort(sorted.begin(), sorted.end());
        // Two voices on one pitch would sound as one, so doubled tones have to land in different
        // octaves.
        const bool distinct = std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end();
        const int spread = sorted.back() - sorted.front();
        if (distinct && spread <= widest) {
            double mean = 0.0;
            for (const int p : sorted) {
                mean += p;
            }
            mean /= static_cast<double>(sorted.size());
            // With centre 60, going from 60 64 67 to 60 65 69 costs 1.63 for the mean, 2.7 for the
            // spread of 9 and 3 for movement, 7.33 in all. The first chord has no movement to
            // price.
            double cost = 0.35 * std::abs(mean - m_centre) + 0.3 * spread;
            if (m_previous.size() == sorted.size()) {
                for (std::size_t v = 0; v < sorted.size(); ++v) {
                    cost += std::abs(sorted[v] - m_previous[v]);
                }
            }
            // Strictly less, so the first of equal voicings wins and the result is repeatable.
            if (cost < bestCost) {
                bestCost = cost;
                best = sorted;
            }
        }
        // Next combination, odometer-style.
        std::size_t v = 0;
        // The first voice turns fastest. A voice that runs out returns to 0 and carries to the
        // next; when the last one carries, every combination has been tried.
        while (v < choice.size() && ++choice[v] == candidates[v].size()) {
            choice[v] = 0;
            ++v;
        }
        if (v == choice.size()) {
            break;
        }
    }
    if (best.empty()) {
        // Not reached with the reach above, but a voicing must come out: stack the tones upwards.
        int pitch = m_centre - 6;
        for (const int pc : classes) {
            while (((pitch % 12) + 12) % 12 != pc) {
                ++pitch;
            }
            best.push_back(pitch++);
        }
    }
    m_previous = best;
    return best;
}

} // namespace music
