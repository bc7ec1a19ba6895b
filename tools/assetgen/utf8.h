#pragma once
// UTF-8 to code points (labels in the resource data are UTF-8).
#include <string>
#include <vector>

namespace assetgen {

// Malformed bytes become U+FFFD.
std::vector<char32_t> decodeUtf8(const std::string& text);

}  // namespace assetgen
