#include "engine/resource_map.h"

namespace eng {

plat::ImagePtr ResourceMap::image(const std::string& key) const { return image(entry(key)); }

const ResourceMap::Entry* ResourceMap::entry(const std::string& key) const {
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
}

plat::ImagePtr ResourceMap::image(const Entry* entry) {
    if (!entry) return nullptr;
    if (auto p = std::get_if<plat::ImagePtr>(entry)) return *p;
    return nullptr;
}

const std::string* ResourceMap::text(const std::string& key) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    return std::get_if<std::string>(&it->second);
}

}  // namespace eng
