/*
 * Tries each two-byte EUC-KR code in rising order, converts it with iconv to one UTF-32 code point
 * and keeps those in the Unicode range of precomposed Hangul.
 */
#include "hangul_syllables.h"

#include <iconv.h>

#include <cstdint>

namespace assetgen {

std::vector<char32_t> commonHangulSyllables() {
    std::vector<char32_t> out;
    iconv_t cd = iconv_open("UTF-32LE", "EUC-KR");
    if (cd == iconv_t(-1)) return out;
    // Rows 0xB0..0xC8, cells 0xA1..0xFE of EUC-KR hold the syllables.
    for (int lead = 0xB0; lead <= 0xC8; ++lead) {
        for (int trail = 0xA1; trail <= 0xFE; ++trail) {
            char in[2] = {char(lead), char(trail)};
            unsigned char buf[8] = {};
            char* inp = in;
            char* outp = reinterpret_cast<char*>(buf);
            std::size_t inLeft = 2, outLeft = sizeof buf;
            // Exactly four of the eight bytes must be used, which means one code point; pairs that
            // fail are skipped.
            if (iconv(cd, &inp, &inLeft, &outp, &outLeft) == std::size_t(-1) || outLeft != sizeof buf - 4) continue;
            char32_t cp = char32_t(buf[0]) | char32_t(buf[1]) << 8 | char32_t(buf[2]) << 16 | char32_t(buf[3]) << 24;
            if (cp >= 0xAC00 && cp <= 0xD7A3) out.push_back(cp);
        }
    }
    iconv_close(cd);
    return out;
}

}  // namespace assetgen
