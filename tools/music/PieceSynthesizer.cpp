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
    settings.quality = kQuality;
    settings.serial = static_cast<std::uint32_t>(piece.seed * 2654435761ULL) | 1u;
    settings.title = piece.title;
    auto bytes = encodeOggVorbis(loop, settings);
    // Vorbis sizes grow roughly in proportion to quality + 0.17 over this range, which gives the
    // first guess; then step down until it fits.
    for (int attempt = 0; bytes && bytes->size() > kLargestFile && settings.quality > 0.1f && attempt < 4; ++attempt) {
        const double guess = (settings.quality + 0.17) * 0.97 * static_cast<double>(kLargestFile) / static_cast<double>(bytes->size()) - 0.17;
        settings.quality = std::max(0.1f, std::min(static_cast<float>(guess), settings.quality - 0.03f));
        bytes = encodeOggVorbis(loop, settings);
    }
    if (!bytes) {
        error = "the Vorbis encoder refused 44.1 kHz stereo at quality " + std::to_string(settings.quality);
    }
    return bytes;
}

} // namespace music
