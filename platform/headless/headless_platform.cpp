#include "platform/headless/headless_platform.h"

#include <filesystem>
#include <iostream>
#include <map>
#include <mutex>
#include <set>

#include "platform/png.h"
#include "platform/url.h"
#include "platform/whole_file.h"

namespace plat {

// The log takes its folder from storage_ because dataDir has already been moved from by then.
HeadlessPlatform::HeadlessPlatform(std::string assetRoot, std::string dataDir)
    : assetRoot_(std::move(assetRoot)), storage_(std::move(dataDir)), log_(storage_.folder()) {}

// Hands over the queued events in order and empties the queue, so each event is delivered once.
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

void HeadlessPlatform::forgetRecord() {
    if (keepWholeRecord) return;
    frames.clear();
    scaleModes.clear();
    idleModes.clear();
    sounds.clear();
    urls.clear();
    traces.clear();
    imagesLoaded.clear();
    textsRead.clear();
}

ImagePtr HeadlessPlatform::loadImage(const std::string& assetPath) {
    // Noted before the cache lookup, so a repeated request is listed again even when nothing is
    // decoded.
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
    // A failed decode is not remembered, so the next request tries the file again.
    if (img) decoded[path] = img;
    return img;
}

// Tests boot the game hundreds of times in one process: a picture file is read and decoded once
// for all of them. Reads happen on the frame thread, decodes also on the engine's worker.
namespace {
std::mutex sharedMutex;
std::map<std::string, std::shared_ptr<const std::string>> sharedFiles;
std::set<const std::string*> sharedAddresses;  // of sharedFiles, never freed
// Keyed by a file of sharedFiles: pictures decoded at once, and those decoded when read.
std::map<const std::string*, ImagePtr> sharedDecodes, sharedOnRead;
}  // namespace

std::shared_ptr<const std::string> HeadlessPlatform::readImageFile(const std::string& assetPath) {
    if (recording) imagesLoaded.push_back(assetPath);
    const std::string path = assetRoot_ + "/" + assetPath;
    auto read = [&]() -> std::shared_ptr<const std::string> {
        std::optional<std::string> bytes;
        if (!ahead_.take(assetPath, bytes)) bytes = readWholeFile(path);
        return bytes ? std::make_shared<const std::string>(std::move(*bytes)) : nullptr;
    };
    if (!shareDecodedImages) return read();
    std::lock_guard<std::mutex> lock(sharedMutex);
    auto it = sharedFiles.find(path);
    if (it != sharedFiles.end()) return it->second;
    auto bytes = read();
    if (bytes) {
        sharedFiles[path] = bytes;
        sharedAddresses.insert(bytes.get());
    }
    return bytes;
}

ImagePtr HeadlessPlatform::decodeImage(const std::shared_ptr<const std::string>& bytes) {
    if (!bytes) return nullptr;
    auto decode = [&] {
        // A header the bound refuses has no size to stand for: the decoder gives the blank
        // and its cause at once, allocating nothing.
        ImagePtr img = decodeOnRead ? undecodedImage(bytes) : nullptr;
        return img ? img : Platform::decodeImage(bytes);
    };
    if (!shareDecodedImages) return decode();
    auto& shared = decodeOnRead ? sharedOnRead : sharedDecodes;
    {
        std::lock_guard<std::mutex> lock(sharedMutex);
        auto it = shared.find(bytes.get());
        if (it != shared.end()) return it->second;
    }
    ImagePtr img = decode();
    std::lock_guard<std::mutex> lock(sharedMutex);
    if (img && sharedAddresses.count(bytes.get())) shared.emplace(bytes.get(), img);
    return img;
}

std::optional<std::string> HeadlessPlatform::readText(const std::string& assetPath) {
    if (recording) textsRead.push_back(assetPath);
    std::optional<std::string> bytes;
    if (ahead_.take(assetPath, bytes)) return bytes;
    return readWholeFile(assetRoot_ + "/" + assetPath);
}

void HeadlessPlatform::readAhead(const std::vector<std::string>& assetPaths) {
    if (!shareDecodedImages) ahead_.start(assetRoot_, assetPaths);
}

bool HeadlessPlatform::assetExists(const std::string& assetPath) {
    std::error_code ec;
    // With the error code passed, a failed lookup gives false instead of throwing; a directory
    // gives false too.
    return std::filesystem::is_regular_file(assetRoot_ + "/" + assetPath, ec);
}

void HeadlessPlatform::playSound(const std::string& assetPath, bool loop) {
    if (!recording) return;
    SoundEvent e;
    e.kind = loop ? SoundEvent::Loop : SoundEvent::Play;
    e.path = assetPath;
    // A missing file is still recorded as a sound, with fileFound false.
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
    // Kept even when not recording, since playSound copies it: after setVolume(0.5), the next
    // recorded sound carries 0.5.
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
    // Fails before storage is touched, so the old file stays and writes counts successes only.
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
    log_.append(line);
}

void HeadlessPlatform::traceFrom(const std::string& line, const std::string& where) {
    if (recording) traces.push_back(line);
    std::string logged = line;
    logged.append("  [").append(where).append("]");
    if (traceToStderr) std::cerr << logged << '\n';
    log_.append(logged);
}

bool HeadlessPlatform::openUrl(const std::string& url) {
    const std::string failure =
        isSafeWebAddress(url) ? browserFailure : std::string(kNotAWebAddress);
    if (recording) urls.push_back({url, failure.empty(), now_});
    if (!failure.empty()) trace(linkNotOpenedLine(url, failure));
    return failure.empty();
}

}  // namespace plat
