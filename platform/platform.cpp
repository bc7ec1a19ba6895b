#include "platform/platform.h"

#include "platform/png.h"

namespace plat {

ImagePtr Platform::decodeImage(const std::shared_ptr<const std::string>& bytes) {
    if (!bytes) return nullptr;
    std::string fault;
    auto img = decodePng(*bytes, &fault);
    if (!img) return Image::blank(std::move(fault));
    // The file stays with the picture, so a window may let the pixels go once uploaded.
    img->source = bytes;
    return img;
}

ImagePtr Platform::undecodedImage(std::shared_ptr<const std::string> bytes) {
    return undecodedPng(std::move(bytes));
}

}  // namespace plat
