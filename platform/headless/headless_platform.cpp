#include "platform/headless/headless_platform.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/png.h"
#include "platform/url.h"

namespace plat {

HeadlessPlatform::HeadlessPlatform(std::string assetRoot, std::string dataDir)
    : assetRoot_(std::move(assetRoot)), storage_(std::move(dataDir)) {}

std::vector<InputEvent> HeadlessPlatform::pollInput() {
    std::vector<InputEvent> out(input_.begin(), input_.end());
    input_.clear();
    return out;
}

void HeadlessPlatform::present(const DisplayList& list) {
    if (!recording) return;
    lastFrame = list;
    if (keepFrames) frames.push_back(list);
}

ImagePtr HeadlessPlatform::loadImage(const std::string& assetPath) {
    if (recording) imagesLoaded.push_back(assetPath);
    // Tests boot the game hundreds of times in one process; decoding every placeholder again
    // would dominate the suite's time, and a decoded file never changes under a test run.
    // The cache is shared by every recording platform of the process, keyed by the full path.
    static std::map<std::string, ImagePtr> decoded;
    const std::string path = assetRoot_ + "/" + assetPath;
    if (!shareDecodedImages) return decodePngFile(path);
    auto it = decoded.find(path);
    if (it != decoded.end()) return it->second;
    ImagePtr img = decodePngFile(path);
    if (img) decoded[path] = img;
    return img;
}

std::optional<std::string> HeadlessPlatform::readText(const std::string& assetPath) {
    if (recording) textsRead.push_back(assetPath);
    std::ifstream in(assetRoot_ + "/" + assetPath, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool HeadlessPlatform::assetExists(const std::string& assetPath) {
    std::error_code ec;
    return std::filesystem::is_regular_file(assetRoot_ + "/" + assetPath, ec);
}

void HeadlessPlatform::playSound(const std::string& assetPath, bool loop) {
    if (!recording) return;
    SoundEvent e;
    e.kind = loop ? SoundEvent::Loop : SoundEvent::Play;
    e.path = assetPath;
    e.fileFound = assetExists(assetPath);
    e.volume = volume;
    e.timeMicros = now_;
    sounds.push_back(e);
}

void HeadlessPlatform::stopAllSounds() {
    if (!recording) return;
    SoundEvent e;
    e.kind = SoundEvent::StopAll;
    e.timeMicros = now_;
    sounds.push_back(e);
}

void HeadlessPlatform::setVolume(double v) {
    volume = v;
    if (!recording) return;
    SoundEvent e;
    e.kind = SoundEvent::Volume;
    e.volume = v;
    e.timeMicros = now_;
    sounds.push_back(e);
}

std::optional<std::string> HeadlessPlatform::readData(const std::string& name) {
    return storage_.read(name);
}

bool HeadlessPlatform::writeData(const std::string& name, const std::string& contents) {
    if (failWrites) return false;
    bool ok = storage_.write(name, contents);
    if (ok) ++writes;
    return ok;
}

std::string HeadlessPlatform::moveDataAside(const std::string& name) {
    return storage_.moveAside(name);
}

void HeadlessPlatform::trace(const std::string& line) {
    if (recording) traces.push_back(line);
    if (traceToStderr) std::cerr << line << '\n';
    storage_.appendLine("swingmere.log", line);
}

void HeadlessPlatform::traceFrom(const std::string& line, const std::string& where) {
    if (recording) traces.push_back(line);
    std::string logged = line;
    logged.append("  [").append(where).append("]");
    if (traceToStderr) std::cerr << logged << '\n';
    storage_.appendLine("swingmere.log", logged);
}

bool HeadlessPlatform::openUrl(const std::string& url) {
    bool ok = isSafeWebAddress(url);
    if (recording) urls.push_back({url, ok, now_});
    return ok;
}

}  // namespace plat
