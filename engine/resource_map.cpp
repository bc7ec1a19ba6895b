/*
 * Holds pictures as undecoded, decoded or failed and moves them between these states. A request
 * through image() decodes on demand, while prefetch() has worker threads decode ahead into a
 * separate ready map, from which image() and finishPrefetch() collect. Outcomes of both ways pass
 * through settle(), which records failure and logs it. Workers never touch entries_, so it has no
 * lock and the map's methods belong on one thread. Use marks, set by image() and advanced by
 * takeUsed(), tell keepDecodedOnly() which pictures were wanted last.
 */
#include "engine/resource_map.h"

#include <algorithm>

#include "platform/png.h"

namespace eng {

// The workers hold a raw pointer to the Prefetch, and destroying a std::thread that is still
// joinable ends the program, so they are joined first.
ResourceMap::~ResourceMap() {
    stopPrefetch();
}

// With no file there is nothing to decode again from, which is why keepDecodedOnly passes such a
// picture by. A null image counts as failed at once.
void ResourceMap::putImage(const std::string& key, plat::ImagePtr image) {
    Picture p;
    p.decoded = std::move(image);
    p.failed = !p.decoded;
    entries_[key] = std::move(p);
}

void ResourceMap::putImageFile(const std::string& key, std::shared_ptr<const std::string> file,
                               std::string path) {
    Picture p;
    p.file = std::move(file);
    // A missing file is marked failed here, so image() returns null without a decode and without a
    // log line.
    p.failed = !p.file;
    p.path = std::move(path);
    entries_[key] = std::move(p);
}

namespace {
// The map's own decoding, when it is given no decoder.
plat::ImagePtr decodeFile(const std::shared_ptr<const std::string>& file) {
    // The file must not be null; decode() and prefetch() both check that before calling. The cause
    // travels in a blank image, as a plain null would lose it before settle() can log it.
    std::string fault;
    auto img = plat::decodePng(*file, &fault);
    if (!img) return plat::Image::blank(std::move(fault));
    img->source = file;
    return img;
}
}  // namespace

plat::ImagePtr ResourceMap::decode(const Picture& p) const {
    if (!p.file) return nullptr;
    return decoder_ ? decoder_(p.file) : decodeFile(p.file);
}

void ResourceMap::traceFaultsFoundOnRead() {
    // A fault can turn up on an image after it was settled as good. Settling it again marks it
    // failed and drops it, so the next pass no longer finds it.
    for (auto& [key, value] : entries_)
        if (auto* p = std::get_if<Picture>(&value); p && p->decoded && !p->decoded->fault.empty())
            settle(key, *p, p->decoded);
}

// Const because it changes just the mutable fields, which lets the const image() call it. Callers
// skip pictures already failed, and that keeps the log to one line for each.
void ResourceMap::settle(const std::string& key, const Picture& p, plat::ImagePtr img) const {
    p.failed = !img || !img->fault.empty();
    if (p.failed && p.file && trace_)
        trace_("resources: " + (p.path.empty() ? key : p.path) +
                   " will not decode: " + (img ? img->fault : std::string("it is no picture")) +
                   "; drawing nothing in its place",
               SWINGMERE_CODE_PLACE);
    // The decoder's blank stands for nothing here: no item is drawn for it.
    p.decoded = p.failed ? nullptr : std::move(img);
}

plat::ImagePtr ResourceMap::image(const std::string& key) const {
    return image(entry(key));
}

const ResourceMap::Entry* ResourceMap::entry(const std::string& key) const {
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &*it;
}

plat::ImagePtr ResourceMap::image(const Entry* entry) const {
    if (!entry) return nullptr;
    const std::string& key = entry->first;
    const Picture* p = std::get_if<Picture>(&entry->second);
    if (!p) return nullptr;
    // Marked before the early return, so a picture that is already decoded or has failed counts as
    // asked for too.
    p->used = useMark_;
    if (p->decoded || p->failed) return p->decoded;
    std::optional<plat::ImagePtr> img;
    if (prefetch_) {
        // Workers may be storing results right now. The lock ends before any decoding below, so
        // they are not held up by it.
        std::lock_guard<std::mutex> lock(prefetch_->mutex);
        auto ready = prefetch_->ready.find(key);
        if (ready != prefetch_->ready.end()) {
            img = std::move(ready->second);
            prefetch_->ready.erase(ready);
        }
    }
    // A picture the workers have not finished, or for which they stored null, is decoded here
    // instead of waited for. A worker's later result is then ignored by finishPrefetch.
    settle(key, *p, img && *img ? std::move(*img) : decode(*p));
    return p->decoded;
}

// Null for a missing key and for a picture alike; a text put as absent is found as an empty
// string.
const std::string* ResourceMap::text(const std::string& key) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    return std::get_if<std::string>(&it->second);
}

// Unlike image(), this neither decodes nor marks the picture as used.
bool ResourceMap::isDecoded(const std::string& key) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return false;
    const Picture* p = std::get_if<Picture>(&it->second);
    return p && p->decoded;
}

size_t ResourceMap::decodedBytes() const {
    std::set<const plat::Image*> seen;
    size_t bytes = 0;
    for (const auto& [key, entry] : entries_)
        if (const Picture* p = std::get_if<Picture>(&entry);
            p && p->decoded && seen.insert(p->decoded.get()).second)
            bytes += size_t(p->decoded->width) * size_t(p->decoded->height) * 4;
    return bytes;
}

std::set<std::string> ResourceMap::takeUsed() {
    std::set<std::string> used;
    for (const auto& [key, entry] : entries_)
        if (const Picture* p = std::get_if<Picture>(&entry); p && p->used == useMark_)
            used.insert(key);
    // Advancing the mark makes all the current ones stale without touching the entries, and the
    // old values still tell how recently each was used.
    ++useMark_;
    return used;
}

void ResourceMap::keepDecodedOnly(const std::set<std::string>& keep, size_t spareBytes) {
    std::vector<Picture*> others;
    for (auto& [key, entry] : entries_)
        if (Picture* p = std::get_if<Picture>(&entry);
            p && p->file && p->decoded && !keep.count(key))
            others.push_back(p);
    // The latest drawn first: a room and its close-up, visited in turn, are not decoded afresh.
    std::stable_sort(others.begin(), others.end(),
                     [](const Picture* a, const Picture* b) { return a->used > b->used; });
    size_t spare = 0;
    for (Picture* p : others) {
        const size_t bytes = size_t(p->decoded->width) * size_t(p->decoded->height) * 4;
        // One that does not fit is let go, but a smaller one after it may still stay: with 5 MB to
        // spare, sizes of 3, 4 and 1 MB keep the first and the last.
        if (spare + bytes <= spareBytes)
            spare += bytes;
        else
            p->decoded.reset();
    }
}

void ResourceMap::prefetch(const std::set<std::string>& keys) {
    // Waits for decodes in progress and discards results not yet collected; those pictures are
    // still undecoded and can be queued again.
    stopPrefetch();
    std::vector<std::pair<std::string, std::shared_ptr<const std::string>>> work;
    for (const std::string& key : keys) {
        auto it = entries_.find(key);
        if (it == entries_.end()) continue;
        const Picture* p = std::get_if<Picture>(&it->second);
        if (p && p->file && !p->decoded && !p->failed) work.emplace_back(key, p->file);
    }
    if (work.empty()) return;
    prefetch_ = std::make_unique<Prefetch>();
    // A few workers: a switch with a short fade still finds the pictures decoded. They see only
    // their own copies of the files and the decoder, never the map.
    auto shared = std::make_shared<const decltype(work)>(std::move(work));
    // hardware_concurrency may return 0 when the count is unknown, hence the floor of 1. On eight
    // cores, two pictures get two threads and twenty get three.
    const size_t threads =
        std::min<size_t>({shared->size(), 3, std::max(1u, std::thread::hardware_concurrency())});
    for (size_t t = 0; t < threads; ++t)
        prefetch_->workers.emplace_back([job = prefetch_.get(), shared, decoder = decoder_] {
            // The atomic counter gives each index to one worker. The stop flag is read between
            // pictures, so stopping waits for at most one decode per worker.
            for (size_t i = job->next++; i < shared->size() && !job->stop; i = job->next++) {
                const auto& [key, file] = (*shared)[i];
                plat::ImagePtr img = decoder ? decoder(file) : decodeFile(file);
                // Taken after the decode, so the workers decode side by side and queue just to
                // store.
                std::lock_guard<std::mutex> lock(job->mutex);
                job->ready[key] = std::move(img);
            }
        });
}

void ResourceMap::finishPrefetch() {
    if (!prefetch_) return;
    // Once all are joined nobody else writes to ready, so it is read below without the lock.
    for (auto& w : prefetch_->workers) w.join();
    for (auto& [key, img] : prefetch_->ready) {
        auto it = entries_.find(key);
        if (it == entries_.end()) continue;
        // A picture that image() decoded in the meantime keeps what it has.
        if (Picture* p = std::get_if<Picture>(&it->second); p && !p->decoded && !p->failed)
            settle(key, *p, std::move(img));
    }
    prefetch_.reset();
}

void ResourceMap::stopPrefetch() {
    if (!prefetch_) return;
    // Set before joining, or the workers would go through all the remaining pictures first.
    prefetch_->stop = true;
    for (auto& w : prefetch_->workers) w.join();
    prefetch_.reset();
}

}  // namespace eng
