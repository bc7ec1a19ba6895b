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
    void putImage(const std::string& key, plat::ImagePtr image) { entries_[key] = std::move(image); }
    void putText(const std::string& key, std::optional<std::string> text) {
        entries_[key] = text ? *text : std::string();
    }
    plat::ImagePtr image(const std::string& key) const;
    const std::string* text(const std::string& key) const;
    bool has(const std::string& key) const { return entries_.count(key) != 0; }
    size_t size() const { return entries_.size(); }

private:
    std::map<std::string, std::variant<plat::ImagePtr, std::string>> entries_;
};

}  // namespace eng
