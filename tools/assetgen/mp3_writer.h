#pragma once
// MP3 encoding with LAME: mono, no ID3 or info tag, so equal samples give equal files.
#include <cstdint>
#include <vector>

namespace assetgen {

std::vector<std::uint8_t> encodeMp3(const std::vector<float>& samples, int sampleRate, int kbps);

}  // namespace assetgen
