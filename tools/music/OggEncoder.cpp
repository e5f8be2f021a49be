/*
 * Turns a stereo buffer into a complete Ogg Vorbis stream in memory. Samples go through libvorbis
 * in chunks and come out as packets; libogg gathers these into pages, which are copied to the
 * result. The three header packets go first, then the audio, then a zero-length write that ends
 * the stream. The library states build on one another, so they are cleared in the reverse order of
 * their setup.
 */
#include "music/OggEncoder.h"

#include "music/Dsp.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

namespace music {

namespace {

// A page only points into the stream state's own buffers, so both pieces are copied before the
// next libogg call reuses them.
void append(std::vector<unsigned char>& bytes, const ogg_page& page)
{
    bytes.insert(bytes.end(), page.header, page.header + page.header_len);
    bytes.insert(bytes.end(), page.body, page.body + page.body_len);
}

} // namespace

std::optional<std::vector<unsigned char>> encodeOggVorbis(const StereoBuffer& audio, const OggSettings& settings)
{
    vorbis_info info;
    vorbis_info_init(&info);
    // Refused settings are the one failure reported; the info is cleared on that path too.
    if (vorbis_encode_init_vbr(&info, 2, kSampleRate, settings.quality) != 0) {
        vorbis_info_clear(&info);
        return std::nullopt;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    if (!settings.title.empty()) {
        vorbis_comment_add_tag(&comment, "TITLE", settings.title.c_str());
    }
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, static_cast<int>(settings.serial));

    std::vector<unsigned char> bytes;
    ogg_packet header;
    ogg_packet headerComment;
    ogg_packet headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    ogg_page page;
    // The audio starts on a page of its own, as decoders expect.
    while (ogg_stream_flush(&stream, &page) != 0) {
        append(bytes, page);
    }

    // 2500 frames go in as 1024, 1024 and 452, then a count of 0 ends the input.
    constexpr std::size_t kChunk = 1024;
    std::size_t position = 0;
    bool ended = false;
    while (!ended) {
        const std::size_t count = std::min(kChunk, audio.frames() - position);
        if (count == 0) {
            vorbis_analysis_wrote(&dsp, 0);
        } else {
            // The buffer is asked for anew each time, as it belongs to the encoder and is good
            // only until the samples are handed over.
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            std::copy_n(audio.left.begin() + static_cast<std::ptrdiff_t>(position), count, buffer[0]);
            std::copy_n(audio.right.begin() + static_cast<std::ptrdiff_t>(position), count, buffer[1]);
            vorbis_analysis_wrote(&dsp, static_cast<int>(count));
            position += count;
        }
        // A chunk may complete no block at all, or several.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    append(bytes, page);
                    if (ogg_page_eos(&page) != 0) {
                        ended = true;
                    }
                }
            }
        }
        if (count == 0) {
            // Whatever the last page-out left behind.
            while (ogg_stream_flush(&stream, &page) != 0) {
                append(bytes, page);
            }
            ended = true;
        }
    }

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return bytes;
}

} // namespace music
