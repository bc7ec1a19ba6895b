#pragma once
// The host's own pictures (its strip's link clips, the stand-in advertisement), made by the asset
// generator as assets/host/<name>.png, apart from the game's pictures.
#include <string>

#include "platform/display_list.h"
#include "platform/platform.h"
#include "wrapper/host_layout.h"

namespace wrapper {

// Null when the picture is missing; the caller then draws its plain shape.
plat::ImagePtr loadHostPicture(plat::Platform& runtime, const std::string& name);

// The whole picture over `r`, drawn by `drawer`.
plat::DrawItem hostPictureItem(const plat::Drawer& drawer, const plat::ImagePtr& picture,
                               const Rect& r);

}  // namespace wrapper
