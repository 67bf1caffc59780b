/*
 * Writes mono float samples as 16-bit PCM WAV or as Ogg Vorbis, with the format picked by the
 * file's extension. An existing file is overwritten. Write errors are tested once after the last
 * write, which works because a stream that has failed stays failed. The WAV numbers are put out
 * byte by byte, lowest first, so the result does not depend on the host's byte order.
 */
#include "tools/soundgen/AudioFile.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace soundgen {

namespace {

void put16(std::ofstream& out, uint16_t v) {
    char b[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    out.write(b, 2);
}
void put32(std::ofstream& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
}

int16_t toPcm(float v) { return static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)); }

}  // namespace

bool writeWav(const std::filesystem::path& file, const Samples& samples, std::string& error) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) {
        error = "cannot create " + file.string();
        return false;
    }
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data chunk's header make 36. With 1000 samples it is 2036, in a file of 2044 bytes.
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);                 // size of the format block
    put16(out, 1);                  // PCM
    put16(out, 1);                  // mono
    put32(out, kSampleRate);
    put32(out, kSampleRate * 2);    // bytes per second
    put16(out, 2);                  // bytes per frame
    put16(out, 16);                 // bits per sample
    out.write("data", 4);
    put32(out, dataBytes);
    for (float v : samples) put16(out, static_cast<uint16_t>(toPcm(v)));
    if (!out) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

bool writeOgg(const std::filesystem::path& file, const Samples& samples, int serial, std::string& error) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) {
        error = "cannot create " + file.string();
        return false;
    }
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, kSampleRate, 0.5f) != 0) {
        vorbis_info_clear(&info);
        error = "the Vorbis encoder refused the settings";
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "ENCODER", "playhouse soundgen");
    vorbis_dsp_state dsp;
    vorbis_block block;
    // The order matters: the analysis state builds on info and the block on that state. The
    // cleanup at the end runs the other way round.
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, serial);

    auto writePage = [&out](const ogg_page& page) {
        out.write(reinterpret_cast<const char*>(page.header), page.header_len);
        out.write(reinterpret_cast<const char*>(page.body), page.body_len);
    };

    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    // A decoder needs these three header packets before any audio. The flush below forces them out
    // even if the page is not full, so that audio starts on a fresh page as Vorbis in Ogg
    // requires.
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) writePage(page);

    // Feed the samples in slices, then an empty slice that ends the stream.
    const size_t slice = 4096;
    size_t at = 0;
    bool ended = false;
    while (!ended) {
        // 10000 samples go in as 4096, 4096, 1808 and then 0; no samples at all give 0 at once.
        size_t n = std::min(slice, samples.size() - at);
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
            std::copy(samples.begin() + at, samples.begin() + at + n, buffer[0]);
            at += n;
        }
        // A count of 0 tells the encoder that the input is over, so it marks its last packet as
        // the end of the stream.
        vorbis_analysis_wrote(&dsp, static_cast<int>(n));
        // Drains all that the encoder has ready before more goes in: blocks become packets, and
        // packets gather until pageout has a page to give.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    writePage(page);
                    if (ogg_page_eos(&page)) ended = true;
                }
            }
        }
        // If no page with the end mark came out above, what is left is flushed, and the loop stops
        // before a second empty slice.
        if (n == 0 && !ended) {
            while (ogg_stream_flush(&stream, &page) != 0) writePage(page);
            ended = true;
        }
    }

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    if (!out) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

bool writeAudio(const std::filesystem::path& file, const Samples& samples, std::string& error) {
    std::string ext = file.extension().string();
    // The comparison is case-sensitive, so ".WAV" is refused.
    if (ext == ".wav") return writeWav(file, samples, error);
    if (ext == ".ogg") return writeOgg(file, samples, 1, error);
    error = "the file name must end in .wav or .ogg: " + file.string();
    return false;
}

}  // namespace soundgen
