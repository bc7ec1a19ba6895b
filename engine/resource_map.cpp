#include "engine/resource_map.h"

namespace eng {

plat::ImagePtr ResourceMap::image(const std::string& key) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    if (auto p = std::get_if<plat::ImagePtr>(&it->second)) return *p;
    return nullptr;
}

const std::string* ResourceMap::text(const std::string& key) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    return std::get_if<std::string>(&it->second);
}

}  // namespace eng
