/*
 * Reads image scales out of settings text and works out how the stage lies on a screen. The list
 * from readImageScales() supplies the candidates for setUpScreen(), which copies the configuration
 * and returns early when no scaling is wanted. Otherwise it turns the screen, picks an image scale
 * and then places the stage by scale mode. Nothing is kept between calls.
 */
#include "registry/screen_setup.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace registry {

namespace {

// The value of attribute `name` inside one tag's text, or "" when absent.
std::string attribute(std::string_view tag, std::string_view name) {
    // The leading space keeps "name" from matching the tail of a longer attribute such as
    // "filename".
    std::string pattern(" ");
    pattern.append(name).append("=\"");
    size_t at = tag.find(pattern);
    if (at == std::string_view::npos) return "";
    size_t begin = at + pattern.size();
    size_t end = tag.find('"', begin);
    if (end == std::string_view::npos) return "";
    return std::string(tag.substr(begin, end - begin));
}

// Stream output drops trailing zeros: 1 prints as "1", where std::to_string would give "1.000000".
std::string number(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

}  // namespace

std::vector<ImageScale> readImageScales(std::string_view xml) {
    std::vector<ImageScale> out;
    size_t open = xml.find("<imageScales>");
    size_t close = xml.find("</imageScales>");
    if (open == std::string_view::npos || close == std::string_view::npos || close < open)
        return out;
    std::string_view block = xml.substr(open, close - open);
    for (size_t at = block.find("<scale "); at != std::string_view::npos;
         at = block.find("<scale ", at + 1)) {
        // A tag without its closing bracket ends the reading; scales found before it are kept.
        size_t end = block.find('>', at);
        if (end == std::string_view::npos) break;
        std::string_view tag = block.substr(at, end - at);
        ImageScale s;
        s.name = attribute(tag, "name");
        s.factor = std::strtod(attribute(tag, "factor").c_str(), nullptr);
        s.enabled = attribute(tag, "web") == "true";
        // strtod gives 0 for a missing or unreadable factor, so such a scale is dropped here.
        if (!s.name.empty() && s.factor > 0) out.push_back(s);
    }
    return out;
}

ScreenSetup setUpScreen(const ScreenConfig& config, const Screen& screen,
                        const std::vector<ImageScale>& scales) {
    ScreenSetup out;
    out.stageWidth = config.stageWidth;
    out.stageHeight = config.stageHeight;
    out.scaleFactor = config.gameScale;
    out.imageFolder = config.imageBase;
    out.scalingPath = config.fullScreen || config.gameScale > config.maxScale;
    if (!out.scalingPath) return out;

    // Turn the screen so that its long side lies along the stage's.
    double sw = screen.width, sh = screen.height;
    // A 480x800 screen with a landscape stage is treated as 800x480 from here on.
    if (config.landscape != (sw >= sh)) std::swap(sw, sh);
    const double w = config.stageWidth, h = config.stageHeight;

    // The largest enabled image scale, up to the maximum, at which the stage still fits;
    // the smallest enabled one when none fits.
    const ImageScale* pick = nullptr;
    const ImageScale* smallest = nullptr;
    // For an 800x480 stage, a 1300x800 screen, a maximum of 2 and enabled scales 1, 1.5 and 2, the
    // pick is 1.5: it needs 1200x720, while 2 would need 1600x960. Between equal factors the
    // earlier entry wins.
    for (const ImageScale& s : scales) {
        if (!s.enabled) continue;
        if (!smallest || s.factor < smallest->factor) smallest = &s;
        if (s.factor <= config.maxScale && w * s.factor <= sw && h * s.factor <= sh &&
            (!pick || s.factor > pick->factor))
            pick = &s;
    }
    if (!pick) pick = smallest;
    if (pick) {
        out.scaleFactor = pick->factor;
        out.imageFolder = pick->name;
    } else {
        // With no enabled scale the folder stays the configured one.
        out.scaleFactor = 1;
    }

    // The largest scale that still shows the whole stage: for 800x480 on 1200x960 the ratios are
    // 1.5 and 2, so 1.5.
    const double fit = std::min(sw / w, sh / h);
    // On that screen scale 1.5 gives y = (960 - 720) / 2 = 120, while scale 2 overhangs and gives
    // x = -200.
    auto centre = [&](double s) {
        out.scaleX = out.scaleY = s;
        out.x = (sw - w * s) / 2;
        out.y = (sh - h * s) / 2;
    };
    switch (config.scaleMode) {
        case 1:  // full screen: the stage grows to the screen, images at their own scale
            out.scaleX = out.scaleY = out.scaleFactor;
            out.stageWidth = int(std::lround(sw / out.scaleFactor));
            out.stageHeight = int(std::lround(sh / out.scaleFactor));
            break;
        case 2:  // stretch
            out.scaleX = sw / w;
            out.scaleY = sh / h;
            break;
        case 3:  // letterbox
            centre(fit);
            break;
        case 4:  // fill, cropping the overhang
            centre(std::max(sw / w, sh / h));
            break;
        case 5:  // fit, the stage growing to cover the rest of the screen
            out.scaleX = out.scaleY = fit;
            // With a fit of 1.5 on 1200x960 the stage becomes 800x640, and the offset stays 0.
            out.stageWidth = int(std::lround(sw / fit));
            out.stageHeight = int(std::lround(sh / fit));
            break;
        default:  // whole-number scaling, at least 1, centred
            // A fit of 1.5 drops to 1; a fit below 1 is raised to 1, so the stage overhangs and an
            // offset turns negative.
            centre(std::max(1.0, std::floor(fit)));
            break;
    }
    return out;
}

// The screen size is printed as given, before any turning.
std::string stageFacts(const ScreenConfig& config, const Screen& screen, const ScreenSetup& setup) {
    return "stage " + std::to_string(setup.stageWidth) + "x" + std::to_string(setup.stageHeight) +
           ", screen " + std::to_string(screen.width) + "x" + std::to_string(screen.height) +
           ", dpi " + number(screen.dpi) + ", max scale " + number(config.maxScale) +
           ", image folder " + setup.imageFolder + ", scale factor " + number(setup.scaleFactor) +
           ", display scale " + number(setup.scaleX) + "x" + number(setup.scaleY) + " at " +
           number(setup.x) + "," + number(setup.y);
}

}  // namespace registry
