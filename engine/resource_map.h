#pragma once
// The resource map: key ("22-16.png", "457.fnt") to a decoded picture or a whole text. The
// registry's list fills it at start-up; the engine owns it and reads it afterwards.
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "platform/image.h"

namespace eng {

class ResourceMap {
public:
    using Entry = std::variant<plat::ImagePtr, std::string>;

    void putImage(const std::string& key, plat::ImagePtr image) { entries_[key] = std::move(image); }
    void putText(const std::string& key, std::optional<std::string> text) {
        entries_[key] = text ? *text : std::string();
    }
    plat::ImagePtr image(const std::string& key) const;
    // A handle to the entry of a key, null when there is none. It stays valid for the map's
    // life (entries are never removed, and a put replaces the value in place), so a drawer can
    // keep it instead of looking the key up every frame; image(entry) gives its picture now.
    const Entry* entry(const std::string& key) const;
    static plat::ImagePtr image(const Entry* entry);
    const std::string* text(const std::string& key) const;
    bool has(const std::string& key) const { return entries_.count(key) != 0; }
    size_t size() const { return entries_.size(); }

private:
    std::map<std::string, Entry> entries_;
};

}  // namespace eng
