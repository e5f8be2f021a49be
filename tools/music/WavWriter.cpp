/*
 * Encodes a stereo buffer in memory as a WAV file: a 44-byte header, then left and right samples
 * interleaved at 24 bits each. Header and samples go through the same little-endian writer, which
 * appends, so fields must be put in file order.
 */
#include "music/WavWriter.h"

#include "music/Dsp.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace music {

namespace {

void put(std::vector<unsigned char>& bytes, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i) {
        bytes.push_back(static_cast<unsigned char>((value >> (8 * i)) & 0xFF));
    }
}

void put(std::vector<unsigned char>& bytes, std::string_view tag) { bytes.insert(bytes.end(), tag.begin(), tag.end()); }

} // namespace

std::vector<unsigned char> encodeWav(const StereoBuffer& audio)
{
    constexpr std::uint32_t kChannels = 2;
    constexpr std::uint32_t kBytesPerSample = 3;
    const auto dataSize = static_cast<std::uint32_t>(audio.frames() * kChannels * kBytesPerSample);
    std::vector<unsigned char> bytes;
    bytes.reserve(44 + dataSize);
    put(bytes, "RIFF");
    // The size counts what follows this field: 4 bytes of form type, 24 of format chunk and 8 of
    // data header, plus the samples.
    put(bytes, 36 + dataSize, 4);
    put(bytes, "WAVEfmt ");
    put(bytes, 16, 4);
    put(bytes, 1, 2); // integer PCM
    put(bytes, kChannels, 2);
    put(bytes, kSampleRate, 4);
    put(bytes, kSampleRate * kChannels * kBytesPerSample, 4);
    put(bytes, kChannels * kBytesPerSample, 2);
    put(bytes, 8 * kBytesPerSample, 2);
    put(bytes, "data");
    put(bytes, dataSize, 4);
    for (std::size_t i = 0; i < audio.frames(); ++i) {
        for (const float sample : {audio.left[i], audio.right[i]}) {
            // Clamping first keeps loud samples from wrapping round. The signed cast then
            // preserves negatives: -1 is stored as FF FF FF.
            const double scaled = std::round(std::clamp(static_cast<double>(sample), -1.0, 1.0) * 8388607.0);
            put(bytes, static_cast<std::uint32_t>(static_cast<std::int32_t>(scaled)), 3);
        }
    }
    return bytes;
}

} // namespace music
