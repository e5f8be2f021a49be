/*
 * Encodes a mono 440 Hz sine as an Ogg Vorbis stream in memory. Samples go into the Vorbis
 * encoder, which yields packets; the Ogg layer packs those into pages, and the pages are appended
 * to one byte vector. The three header packets must come before any audio.
 */
#include "platform/OggTestSound.h"

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstring>

namespace platformtest {

namespace {

// Header and body lie in separate buffers owned by libogg that later calls on the stream may
// reuse, so both are copied at once.
void append(std::vector<std::uint8_t>& out, const ogg_page& page)
{
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

} // namespace

std::vector<std::uint8_t> oggTone(double seconds)
{
    const int rate = 22050;
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, rate, 0.1f) != 0)
        return {};
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    std::vector<std::uint8_t> out;
    ogg_packet header, commentPacket, codePacket;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentPacket, &codePacket);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentPacket);
    ogg_stream_packetin(&stream, &codePacket);
    ogg_page page;
    // Flushing forces the headers out now, so that the audio starts on a page of its own as Vorbis
    // in Ogg requires.
    while (ogg_stream_flush(&stream, &page) != 0)
        append(out, page);

    // The fraction is cut off: 0.25 s gives 5512 frames, not 5512.5.
    const int frames = static_cast<int>(seconds * rate);
    float** buffer = vorbis_analysis_buffer(&dsp, frames);
    for (int i = 0; i < frames; ++i)
        buffer[0][i] = 0.3f * static_cast<float>(std::sin(2 * M_PI * 440.0 * i / rate));
    vorbis_analysis_wrote(&dsp, frames);
    // A count of 0 tells the encoder that the input is over. Without it the last packet would not
    // be marked as the end of the stream.
    vorbis_analysis_wrote(&dsp, 0);

    ogg_packet packet;
    bool end = false;
    while (!end && vorbis_analysis_blockout(&dsp, &block) == 1) {
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
            ogg_stream_packetin(&stream, &packet);
            // Hands out a page only when enough data has gathered or the stream has ended, so a
            // packet often yields none.
            while (ogg_stream_pageout(&stream, &page) != 0) {
                append(out, page);
                if (ogg_page_eos(&page))
                    end = true;
            }
        }
    }
    while (ogg_stream_flush(&stream, &page) != 0)
        append(out, page);

    // Torn down in reverse order of set-up, because the block refers to the encoder state and that
    // state to the info.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

} // namespace platformtest
