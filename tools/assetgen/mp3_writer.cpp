/*
 * Turns mono float samples into a complete MP3 in memory at a constant bit rate. The encoder is
 * set up, fed all samples in one call, flushed for the frames it still holds, and closed on each
 * path that leaves after its creation.
 */
#include "mp3_writer.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace assetgen {

std::vector<std::uint8_t> encodeMp3(const std::vector<float>& samples, int sampleRate, int kbps) {
    lame_global_flags* lame = lame_init();
    if (!lame) throw std::runtime_error("lame_init failed");
    lame_set_num_channels(lame, 1);
    lame_set_mode(lame, MONO);
    lame_set_in_samplerate(lame, sampleRate);
    // The output rate is set as well, since LAME may otherwise pick another one and resample.
    lame_set_out_samplerate(lame, sampleRate);
    lame_set_brate(lame, kbps);
    lame_set_VBR(lame, vbr_off);
    lame_set_quality(lame, 5);
    lame_set_bWriteVbrTag(lame, 0);
    lame_set_write_id3tag_automatic(lame, 0);
    if (lame_init_params(lame) < 0) {
        lame_close(lame);
        throw std::runtime_error("lame_init_params failed");
    }
    std::vector<short> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), [](float v) {
        // Clamping first keeps loud samples from wrapping round in the short; 1.0 becomes 32767
        // and -1.0 becomes -32767.
        return short(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
    });
    // LAME's worst case for one call is 1.25 bytes a sample plus 7200; the second 7200 leaves room
    // for the flush.
    std::vector<std::uint8_t> out(pcm.size() * 5 / 4 + 7200 + 7200);
    int n = lame_encode_buffer(lame, pcm.data(), pcm.data(), int(pcm.size()), out.data(),
                               int(out.size()));
    if (n < 0) {
        lame_close(lame);
        throw std::runtime_error("lame_encode_buffer failed");
    }
    // Appends behind the n bytes already written; without the flush the last frames would be lost.
    int m = lame_encode_flush(lame, out.data() + n, int(out.size()) - n);
    lame_close(lame);
    if (m < 0) throw std::runtime_error("lame_encode_flush failed");
    out.resize(std::size_t(n + m));
    return out;
}

}  // namespace assetgen
