#pragma once
// The resource map: key ("22-16.png", "457.fnt") to a picture or a whole text. The registry's
// list fills it at start-up; the engine owns it and reads it afterwards. Pictures are kept as
// their compressed files and decoded when first asked for; the engine lets decoded pixels go
// at a scene switch and decodes the next scene's on a worker thread while the old one fades.
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/code_place.h"
#include "platform/image.h"

namespace eng {

class ResourceMap {
  private:
    struct Picture;

  public:
    // A key's stored value, a picture or a text. A pointer to one stays valid for the map's
    // life (entries are never removed, and a put replaces the value in place), so a drawer can
    // keep it instead of looking the key up every frame; image(entry) gives its picture now.
    using Entry = std::pair<const std::string, std::variant<Picture, std::string>>;

    // Turns a picture file's bytes into pixels; for bytes that are no picture, null or a
    // picture whose fault says why. Called on the frame thread and on the worker, so it must be
    // safe on any thread.
    using Decoder = std::function<plat::ImagePtr(const std::shared_ptr<const std::string>&)>;
    // Where a picture that will not decode is reported, once, on the frame thread.
    using Trace = std::function<void(const std::string&, CodePlace)>;

    ResourceMap() = default;
    ~ResourceMap();
    ResourceMap(const ResourceMap&) = delete;
    ResourceMap& operator=(const ResourceMap&) = delete;

    void setDecoder(Decoder decoder) { decoder_ = std::move(decoder); }
    void setTrace(Trace trace) { trace_ = std::move(trace); }

    // A picture already decoded; it is never let go.
    void putImage(const std::string& key, plat::ImagePtr image);
    // A picture file as read (null when missing), decoded on first use; `path` names it in the
    // log line of a file that will not decode (the key when empty).
    void putImageFile(const std::string& key, std::shared_ptr<const std::string> file,
                      std::string path = {});
    void putText(const std::string& key, std::optional<std::string> text) {
        entries_[key] = text ? *text : std::string();
    }
    // The picture, decoded now when it is not yet; null for a missing or undecodable one (the
    // latter logged once, with the cause the decoder gave).
    plat::ImagePtr image(const std::string& key) const;
    // The entry of a key, null when there is none.
    const Entry* entry(const std::string& key) const;
    // The entry's picture, decoded now when it is not yet; null for a text or no entry.
    plat::ImagePtr image(const Entry* entry) const;
    const std::string* text(const std::string& key) const;
    bool has(const std::string& key) const { return entries_.count(key) != 0; }
    size_t size() const { return entries_.size(); }

    // --- Decoded pixels
    // Whether the map holds the picture decoded now.
    bool isDecoded(const std::string& key) const;
    // Bytes of the pixels the map holds decoded (4 a pixel), each picture once.
    size_t decodedBytes() const;
    // The keys of the pictures asked for since the last call (and clears that record).
    std::set<std::string> takeUsed();
    // Lets go of the decoded pixels of every picture not in `keep` that has its file to be
    // decoded again, but for the most recently drawn of them that fit in `spareBytes`;
    // whoever still holds one keeps it whole.
    void keepDecodedOnly(const std::set<std::string>& keep, size_t spareBytes = 0);
    // Decodes those of `keys` not yet decoded on worker threads, replacing a prefetch under
    // way. The frame thread goes on meanwhile; image() takes a finished picture from it.
    void prefetch(const std::set<std::string>& keys);
    // Waits for the prefetch and takes what it decoded.
    void finishPrefetch();
    // Logs, once each, the pictures held undecoded whose pixels turned out not to decode when
    // something read them, and draws nothing for them from then on.
    void traceFaultsFoundOnRead();

  private:
    struct Picture {
        std::shared_ptr<const std::string> file;
        mutable plat::ImagePtr decoded;
        mutable bool failed = false;     // the file does not decode: not tried again
        mutable std::uint64_t used = 0;  // the use mark it was last asked for under
        std::string path;                // the file's name for the log, when not the key
    };
    struct Prefetch {
        std::vector<std::thread> workers;
        std::atomic<size_t> next{0};
        std::atomic<bool> stop{false};
        std::mutex mutex;
        std::map<std::string, plat::ImagePtr> ready;
    };
    plat::ImagePtr decode(const Picture& p) const;
    // Takes a decode's outcome; one that will not decode is marked failed and logged.
    void settle(const std::string& key, const Picture& p, plat::ImagePtr img) const;
    void stopPrefetch();

    std::map<std::string, std::variant<Picture, std::string>> entries_;
    static_assert(std::is_same_v<decltype(entries_)::value_type, Entry>);
    Decoder decoder_;
    Trace trace_;
    std::uint64_t useMark_ = 1;
    std::unique_ptr<Prefetch> prefetch_;
};

}  // namespace eng
