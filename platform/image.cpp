/*
 * Allocates pixel buffers and builds pictures whose pixels can be dropped and decoded again. A
 * picture that holds its compressed source may have an empty buffer: pixels() fills it on demand
 * and releasePixels() empties it. If the source no longer decodes, pixels() records the reason in
 * the picture and raises a process-wide counter.
 */
#include "platform/image.h"

#include <sys/mman.h>

#include <atomic>
#include <cstdlib>

#include "platform/png.h"

namespace plat {

namespace {
// From this size on a buffer is mapped on its own (a 64 x 128 sprite frame and up).
constexpr std::size_t kMappedFrom = 128 * 1024;
}  // namespace

void* allocatePixels(std::size_t bytes) {
    if (bytes >= kMappedFrom) {
        // Populated at once: one call maps every page, where touching them would fault each.
        void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
        if (p == MAP_FAILED) throw std::bad_alloc();
        return p;
    }
    // malloc(0) may return null, which would look like a failed allocation, so an empty request
    // asks for one byte.
    if (void* p = std::malloc(bytes ? bytes : 1)) return p;
    throw std::bad_alloc();
}

// `bytes` must equal the size given to allocatePixels, since it alone decides between munmap and
// free.
void freePixels(void* p, std::size_t bytes) noexcept {
    if (!p) return;
    if (bytes >= kMappedFrom)
        munmap(p, bytes);
    else
        std::free(p);
}

namespace {
std::uint64_t nextSerial() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

std::atomic<std::uint64_t> faultsOnRead{0};
}  // namespace

std::uint64_t Image::faultsFoundOnRead() {
    return faultsOnRead.load(std::memory_order_relaxed);
}

std::shared_ptr<Image> Image::make(int w, int h) {
    auto img = std::make_shared<Image>();
    img->width = w;
    img->height = h;
    // Widened before multiplying, so the product is not computed in int.
    img->rgba.assign(size_t(w) * size_t(h) * 4, 0);
    img->serial = nextSerial();
    return img;
}

std::shared_ptr<Image> Image::makeForDecode(int w, int h, size_t extraBytes) {
    auto img = std::make_shared<Image>();
    img->width = w;
    img->height = h;
    img->rgba.resize(size_t(w) * size_t(h) * 4 + extraBytes);
    img->serial = nextSerial();
    return img;
}

std::shared_ptr<Image> Image::makeUndecoded(int w, int h,
                                            std::shared_ptr<const std::string> source) {
    auto img = std::make_shared<Image>();
    img->width = w;
    img->height = h;
    img->source = std::move(source);
    img->serial = nextSerial();
    return img;
}

std::shared_ptr<Image> Image::blank(std::string fault) {
    auto img = make(1, 1);
    img->fault = std::move(fault);
    return img;
}

const Pixels& Image::pixels() const {
    const size_t want = size_t(width) * size_t(height) * 4;
    // A source marks the picture as decodable again; without one, whatever the buffer holds is
    // returned.
    if (rgba.size() == want || !source) return rgba;
    std::string why;
    // The size check also turns down a decode whose dimensions differ from this picture's.
    if (ImagePtr again = decodePng(*source, &why); again && again->rgba.size() == want) {
        rgba = std::move(again->rgba);
        return rgba;
    }
    if (fault.empty()) fault = why.empty() ? "its size changed" : why;
    faultsOnRead.fetch_add(1, std::memory_order_relaxed);
    try {
        rgba.assign(want, 0);  // the file does not decode: transparent, never garbage
    } catch (const std::bad_alloc&) {
        // Swapping with an empty vector gives the memory back, where clear() would keep the
        // capacity.
        Pixels none;
        rgba.swap(none);
        fault = "there is no memory for its pixels";
    }
    return rgba;
}

void Image::releasePixels() const {
    if (!source) return;
    Pixels none;
    rgba.swap(none);
}

}  // namespace plat
