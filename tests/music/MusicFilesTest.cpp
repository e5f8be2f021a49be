// Checks of the loops the build synthesized: decoded as a player would decode them, then
// measured, since nobody listens to them in CI.
#ifdef GG_MUSIC_GENERATED

#include "music/PieceReader.h"
#include "music/PieceSynthesizer.h"

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace music {
namespace {

// Both channels always hold the same number of samples; a mono file fills them with the same data.
struct Decoded {
    int rate = 0;
    int channels = 0;
    std::vector<float> left;
    std::vector<float> right;
};

std::optional<Decoded> decode(const std::filesystem::path& path)
{
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) {
        // A failed open leaves nothing to release, so ov_clear is needed only past this point.
        return std::nullopt;
    }
    Decoded result;
    const vorbis_info* info = ov_info(&file, -1);
    // The info belongs to the open file and goes with ov_clear, so its numbers are copied out now.
    result.rate = static_cast<int>(info->rate);
    result.channels = info->channels;
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        // Reads at most 4096 samples per channel. The buffers behind pcm are the decoder's own and
        // hold only until the next read, so they are copied at once.
        const long count = ov_read_float(&file, &pcm, 4096, &section);
        // Zero is the end and a negative count a gap or damage. Both stop the reading, so a
        // damaged file comes back short and fails the bar count later.
        if (count <= 0) {
            break;
        }
        result.left.insert(result.left.end(), pcm[0], pcm[0] + count);
        result.right.insert(result.right.end(), pcm[result.channels > 1 ? 1 : 0], pcm[result.channels > 1 ? 1 : 0] + count);
    }
    ov_clear(&file);
    return result;
}

// Unscaled forward transform, done in place. The length must be a power of two, since each stage
// joins halves of equal size.
void fft(std::vector<std::complex<double>>& data)
{
    const std::size_t n = data.size();
    // Puts the samples in bit-reversed order, with j counting upwards from the top bit. For n = 8,
    // index 1 pairs with 4 and 3 with 6; swapping only when i < j keeps a pair from being swapped
    // back.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) {
            j ^= bit;
        }
        j ^= bit;
        if (i < j) {
            std::swap(data[i], data[j]);
        }
    }
    // Joins neighbouring blocks into ones twice as long, from 2 up to n. The factor w turns by one
    // step per k, so that b is in phase with a before the sum and the difference are stored over
    // them.
    for (std::size_t length = 2; length <= n; length <<= 1) {
        const std::complex<double> step = std::polar(1.0, -2.0 * std::numbers::pi / static_cast<double>(length));
        for (std::size_t i = 0; i < n; i += length) {
            std::complex<double> w = 1.0;
            for (std::size_t k = 0; k < length / 2; ++k) {
                const auto a = data[i + k];
                const auto b = data[i + k + length / 2] * w;
                data[i + k] = a + b;
                data[i + k + length / 2] = a - b;
                w *= step;
            }
        }
    }
}

// A power of two, as fft needs. At 44100 Hz a bin is about 5.4 Hz wide.
constexpr std::size_t kFrame = 8192;

// The average power spectrum of the mono mix, kFrame / 2 bins of rate / kFrame Hz each.
std::vector<double> powerSpectrum(const Decoded& audio)
{
    std::vector<double> power(kFrame / 2, 0.0);
    std::vector<std::complex<double>> frame(kFrame);
    // Frames do not overlap, and a tail shorter than a frame is left out.
    for (std::size_t start = 0; start + kFrame <= audio.left.size(); start += kFrame) {
        for (std::size_t i = 0; i < kFrame; ++i) {
            // Fading each frame in and out keeps a steady tone from leaking far into neighbouring
            // bins, which the note check below relies on.
            const double hann = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / kFrame);
            frame[i] = 0.5 * (audio.left[start + i] + audio.right[start + i]) * hann;
        }
        fft(frame);
        for (std::size_t k = 0; k < kFrame / 2; ++k) {
            // The powers are summed over the frames without dividing by their number; the checks
            // use only ratios, so the scale cancels out.
            power[k] += std::norm(frame[k]);
        }
    }
    return power;
}

struct PieceFile {
    std::string name;
    std::filesystem::path parameters;
};

// The name is both the label in failures and the stem of the built .ogg, so it has to match the
// name the build gives the file.
std::vector<PieceFile> pieces()
{
    std::vector<PieceFile> result;
    for (const char* key : {"imbrel", "zorath", "brasko", "meriwen", "pendrel", "dostra", "kestrin", "varnel", "hovrin",
                            "quillan", "olvine", "tessaro"}) {
        result.push_back({key, std::filesystem::path(GG_SOURCE_DIR) / "games" / key / "music.json"});
    }
    result.push_back({"lineup", std::filesystem::path(GG_SOURCE_DIR) / "games" / "lineup-music.json"});
    return result;
}

std::filesystem::path output(const std::string& name) { return std::filesystem::path(GG_MUSIC_DIR) / (name + ".ogg"); }

// The range is from up to but not including to, and to must not exceed the size. An empty range
// gives 0, because the divisor is at least 1.
double rmsOf(const std::vector<float>& samples, std::size_t from, std::size_t to)
{
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i) {
        sum += static_cast<double>(samples[i]) * samples[i];
    }
    return std::sqrt(sum / static_cast<double>(std::max<std::size_t>(1, to - from)));
}

TEST(MusicFiles, EveryLoopIsLongCleanSeamlessAndInTune)
{
    for (const PieceFile& piece : pieces()) {
        SCOPED_TRACE(piece.name);
        const auto read = PieceReader::readFile(piece.parameters);
        ASSERT_TRUE(read.piece) << read.error;
        // The parameters the loop was made from supply the bars, tempo and key it is measured
        // against.
        const PieceSpec& spec = *read.piece;
        const auto size = std::filesystem::file_size(output(piece.name));
        EXPECT_GT(size, 100u * 1024u);
        EXPECT_LE(size, PieceSynthesizer::kLargestFile);

        const auto audio = decode(output(piece.name));
        ASSERT_TRUE(audio) << output(piece.name);
        EXPECT_EQ(audio->rate, 44100);
        EXPECT_EQ(audio->channels, 2);
        const std::size_t frames = audio->left.size();
        const double seconds = static_cast<double>(frames) / 44100.0;
        EXPECT_GE(seconds, 20.0);
        // A whole number of bars, to the sample: the loop point is on a bar line.
        const double bars = seconds / (spec.beatsPerBar * 60.0 / spec.tempo);
        // The tolerance is one sample expressed in bars. At tempo 120 with 4 beats a bar lasts 2
        // s, or 88200 samples, so the count may be off by about 1/88200.
        EXPECT_NEAR(bars, spec.bars, 1.0 / 44100.0 * spec.tempo / 60.0 / spec.beatsPerBar + 1e-9);

        double peak = 0.0;
        for (std::size_t i = 0; i < frames; ++i) {
            peak = std::max({peak, static_cast<double>(std::abs(audio->left[i])), static_cast<double>(std::abs(audio->right[i]))});
        }
        EXPECT_LT(peak, 0.999) << "clipping";
        EXPECT_GT(peak, 0.5) << "not normalised";
        // Level relative to full scale, from the mean of the two channels' RMS: -20 dB is 0.1 and
        // -12 dB about 0.25.
        const double rmsDb = 20.0 * std::log10(0.5 * (rmsOf(audio->left, 0, frames) + rmsOf(audio->right, 0, frames)));
        EXPECT_GT(rmsDb, -20.0);
        EXPECT_LT(rmsDb, -12.0);

        // Never a silent second anywhere in the loop.
        for (std::size_t start = 0; start + 44100 <= frames; start += 22050) {
            EXPECT_GT(rmsOf(audio->left, start, start + 44100) + rmsOf(audio->right, start, start + 44100), 0.01)
                << "quiet at " << static_cast<double>(start) / 44100.0 << " s";
        }

        // Played round, the join from the last sample to the first is no larger a step than
        // those around it.
        for (const auto* channel : {&audio->left, &audio->right}) {
            // The largest step between neighbouring samples among the first and last 64 pairs sets
            // what is normal for this channel near the join. A local step of 0.01 allows a join of
            // 0.017; the constant keeps a very quiet ending from demanding an almost perfect
            // match.
            double local = 0.0;
            for (std::size_t i = 0; i < 64; ++i) {
                local = std::max(local, static_cast<double>(std::abs((*channel)[i + 1] - (*channel)[i])));
                local = std::max(local, static_cast<double>(std::abs((*channel)[frames - 1 - i] - (*channel)[frames - 2 - i])));
            }
            EXPECT_LE(std::abs(channel->front() - channel->back()), 1.5 * local + 0.002) << "click at the loop point";
        }

        // The spectrum of music, not of noise, hum or a broken oscillator.
        const auto power = powerSpectrum(*audio);
        const double binHz = 44100.0 / kFrame;
        double total = 0.0;
        double above16k = 0.0;
        double below30 = 0.0;
        double weighted = 0.0;
        std::array<double, 12> chroma{};
        // Bin 0 is the constant offset, not a tone, and its logarithm below would be undefined, so
        // it is left out.
        for (std::size_t k = 1; k < power.size(); ++k) {
            const double hz = static_cast<double>(k) * binHz;
            total += power[k];
            weighted += power[k] * hz;
            above16k += hz > 16000.0 ? power[k] : 0.0;
            below30 += hz < 30.0 ? power[k] : 0.0;
            // Above the kick drum's sweep, which passes through every pitch on its way down.
            if (hz > 150.0 && hz < 2500.0) {
                // A MIDI number with a fraction: 440 Hz is 69, and 262 Hz about 60.03, which
                // rounds to 60 and counts as pitch class 0.
                const double midi = 69.0 + 12.0 * std::log2(hz / 440.0);
                const int pc = ((static_cast<int>(std::lround(midi)) % 12) + 12) % 12;
                // Only bins near a semitone centre, so leakage between notes does not count.
                if (std::abs(midi - std::round(midi)) < 0.3) {
                    chroma[static_cast<std::size_t>(pc)] += power[k];
                }
            }
        }
        EXPECT_LT(above16k / total, 0.005);
        EXPECT_LT(below30 / total, 0.01);
        // The centroid is the mean frequency weighted by power: a dull rumble pulls it down, hiss
        // pulls it up.
        const double centroid = weighted / total;
        EXPECT_GT(centroid, 200.0);
        EXPECT_LT(centroid, 4000.0);
        double inKey = 0.0;
        double allNotes = 0.0;
        for (int pc = 0; pc < 12; ++pc) {
            allNotes += chroma[static_cast<std::size_t>(pc)];
            // Bins between semitones were never added to chroma, so this share compares clear
            // notes only.
            inKey += spec.key.contains(pc) ? chroma[static_cast<std::size_t>(pc)] : 0.0;
        }
        // The notes heard are the key's: tuned right, no wrong notes.
        EXPECT_GT(inKey / allNotes, 0.8);
    }
}

TEST(MusicFiles, EachPieceIsItsOwnAndTheLineUpIsTheLiveliest)
{
    // Two pieces clash only when tonic, mode, tempo and seed all agree; emplace then reports false
    // for the second one.
    std::set<std::tuple<int, bool, double, std::uint64_t>> seen;
    double fastestGirl = 0.0;
    double lineUp = 0.0;
    for (const PieceFile& piece : pieces()) {
        const auto read = PieceReader::readFile(piece.parameters);
        ASSERT_TRUE(read.piece) << read.error;
        EXPECT_TRUE(seen.emplace(read.piece->key.tonic, read.piece->key.minor, read.piece->tempo, read.piece->seed).second) << piece.name;
        (piece.name == "lineup" ? lineUp : fastestGirl) = std::max(piece.name == "lineup" ? lineUp : fastestGirl, read.piece->tempo);
    }
    // Strictly faster: a module piece at the same tempo as the line-up's would fail.
    EXPECT_GT(lineUp, fastestGirl);
}

TEST(MusicFiles, TheBuildsFileIsWhatTheParametersGiveAgain)
{
    // Same parameters, same bytes: a rebuild never churns the module files.
    const auto read = PieceReader::readFile(std::filesystem::path(GG_SOURCE_DIR) / "games" / "dostra" / "music.json");
    ASSERT_TRUE(read.piece) << read.error;
    std::string error;
    const auto loop = PieceSynthesizer::synthesize(*read.piece, error);
    ASSERT_TRUE(loop) << error;
    // The comparison holds only while nothing random or time-dependent, beyond the seed in the
    // parameters, enters the synthesis or the encoded stream.
    const auto bytes = PieceSynthesizer::encode(*read.piece, *loop, error);
    ASSERT_TRUE(bytes) << error;
    std::ifstream built(output("dostra"), std::ios::binary);
    // The extra parentheses around the first iterator keep this line from being read as a function
    // declaration. A file that did not open gives an empty vector, which fails the comparison.
    const std::vector<unsigned char> file((std::istreambuf_iterator<char>(built)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(file == *bytes);
}

} // namespace
} // namespace music

#endif
