#pragma once
// The 2,350 Hangul syllables of KS X 1001 (the common set), in that standard's order.
#include <vector>

namespace assetgen {

// Decoded from EUC-KR with iconv; empty when the system cannot convert.
std::vector<char32_t> commonHangulSyllables();

}  // namespace assetgen
