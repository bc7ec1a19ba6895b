#pragma once
// A decoded picture: straight-alpha RGBA8, row-major, owned by whoever holds the pointer.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace plat {

// Pixel buffers: left as they are when they grow, since a decoder fills them whole anyway; the
// large ones (pictures) are mapped from the system directly and go back to it when freed, so
// the pictures of scenes played before leave no holes in the heap behind them.
template <class T>
struct PixelAllocator {
    using value_type = T;
    PixelAllocator() = default;
    template <class U>
    PixelAllocator(const PixelAllocator<U>&) noexcept {}
    T* allocate(std::size_t n);
    void deallocate(T* p, std::size_t n) noexcept;
    template <class U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
    template <class U>
    bool operator==(const PixelAllocator<U>&) const noexcept {
        return true;
    }
};

void* allocatePixels(std::size_t bytes);
void freePixels(void* p, std::size_t bytes) noexcept;

template <class T>
T* PixelAllocator<T>::allocate(std::size_t n) {
    return static_cast<T*>(allocatePixels(n * sizeof(T)));
}

template <class T>
void PixelAllocator<T>::deallocate(T* p, std::size_t n) noexcept {
    freePixels(p, n * sizeof(T));
}

using Pixels = std::vector<std::uint8_t, PixelAllocator<std::uint8_t>>;

struct Image {
    int width = 0;
    int height = 0;
    // width * height * 4 bytes; empty while a texture holds them (see releasePixels) and until
    // an undecoded picture is first read.
    mutable Pixels rgba;
    std::uint64_t serial = 0;  // unique per decoded image; renderers key their textures on it
    // The compressed file the pixels came from, when they can be decoded again; null when the
    // pixels are the only copy.
    std::shared_ptr<const std::string> source;
    // Why the file gave no pixels (then they are transparent); empty for a sound picture.
    // Written on the frame thread only, like the pixels.
    mutable std::string fault;

    // Zeroed pixels (transparent black).
    static std::shared_ptr<Image> make(int w, int h);
    // Pixels left as they are, for a decoder that writes every byte; `extraBytes` more are
    // there for it to use before it shrinks the pixels to their size.
    static std::shared_ptr<Image> makeForDecode(int w, int h, size_t extraBytes = 0);

    // A picture of that size whose pixels are decoded from `source` when first read.
    static std::shared_ptr<Image> makeUndecoded(int w, int h,
                                                std::shared_ptr<const std::string> source);

    // The 1 x 1 transparent picture that stands for a file that gives none, and why.
    static std::shared_ptr<Image> blank(std::string fault);

    // The pixels, decoded again from the source when a texture took them (empty when there is
    // no memory for them, which `fault` then says). Frame thread only.
    const Pixels& pixels() const;
    // Lets the pixels go when they can be decoded again: a window that uploaded them to a
    // texture keeps no second copy. Frame thread only.
    void releasePixels() const;

    // How many pictures have found their fault when their pixels were read: whoever logs
    // faults looks again only when it has moved.
    static std::uint64_t faultsFoundOnRead();
};

using ImagePtr = std::shared_ptr<const Image>;

}  // namespace plat
