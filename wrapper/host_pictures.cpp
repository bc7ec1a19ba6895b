/*
 * Turns a picture name into an image load, and a loaded picture with a rectangle into an item for
 * the display list.
 */
#include "wrapper/host_pictures.h"

namespace wrapper {

plat::ImagePtr loadHostPicture(plat::Platform& runtime, const std::string& name) {
    return runtime.loadImage("assets/host/" + name + ".png");
}

plat::DrawItem hostPictureItem(const plat::Drawer& drawer, const plat::ImagePtr& picture,
                               const Rect& r) {
    plat::ImageItem item;
    item.image = picture;
    // Reads through the pointer, so callers test for null first.
    item.srcW = picture->width;
    item.srcH = picture->height;
    item.x = r.x;
    item.y = r.y;
    item.w = r.w;
    item.h = r.h;
    return {drawer, item};
}

}  // namespace wrapper
