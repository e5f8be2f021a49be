#include "music/PieceSynthesizer.h"

#include "music/Composer.h"
#include "music/OggEncoder.h"
#include "music/Renderer.h"

#include <algorithm>

namespace music {

std::optional<StereoBuffer> PieceSynthesizer::synthesize(const PieceSpec& piece, std::string& error)
{
    return Renderer::render(Composer(piece).compose(), error);
}

std::optional<std::vector<unsigned char>> PieceSynthesizer::encode(const PieceSpec& piece, const StereoBuffer& loop,
                                                                   std::string& error)
{
    OggSettings settings;
    settings.serial = static_cast<std::uint32_t>(piece.seed * 2654435761ULL) | 1u;
    settings.title = piece.title;
    // Vorbis sizes grow roughly in proportion to quality + 0.17 over this range. Our loops come
    // to at most about 120 kbit/s at the usual quality, which gives a first guess that fits in
    // one pass; a busier loop than that steps down until it fits.
    auto qualityFor = [](double quality, double bytes) {
        return (quality + 0.17) * 0.97 * static_cast<double>(kLargestFile) / bytes - 0.17;
    };
    const double expected = piece.loopSeconds() * 120000.0 / 8.0;
    settings.quality = std::clamp(static_cast<float>(qualityFor(kQuality, expected)), 0.1f, kQuality);
    auto bytes = encodeOggVorbis(loop, settings);
    for (int attempt = 0; bytes && bytes->size() > kLargestFile && settings.quality > 0.1f && attempt < 4; ++attempt) {
        const double guess = qualityFor(settings.quality, static_cast<double>(bytes->size()));
        settings.quality = std::max(0.1f, std::min(static_cast<float>(guess), settings.quality - 0.03f));
        bytes = encodeOggVorbis(loop, settings);
    }
    if (!bytes) {
        error = "the Vorbis encoder refused 44.1 kHz stereo at quality " + std::to_string(settings.quality);
    }
    return bytes;
}

} // namespace music
