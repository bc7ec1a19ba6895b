#include "platform/image.h"

#include <atomic>

namespace plat {

std::shared_ptr<Image> Image::make(int w, int h) {
    static std::atomic<std::uint64_t> next{1};
    auto img = std::make_shared<Image>();
    img->width = w;
    img->height = h;
    img->rgba.assign(size_t(w) * size_t(h) * 4, 0);
    img->serial = next++;
    return img;
}

}  // namespace plat
