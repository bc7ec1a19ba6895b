// The fast PNG reader against libpng: whatever file it takes, libpng must take too and give
// the same pixels (unless zlib refuses its stream, see below), and the game's reader must never
// crash on any bytes.
//
// Bytes mutated at random almost never keep a PNG's chunk checksums, and never its deflate
// stream's adler: the fast reader refuses such a file at once, and the pixel comparison would
// only ever run on the seeds. So the mutator mends what it breaks: three times in four it mutates
// the inflated rows (or the header) and compresses them again, else the file's bytes; then
// it mends the stream's adler where the stream still inflates, and every chunk's checksum.
#include <libdeflate.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "platform/plain_png.h"
#include "platform/png.h"

extern "C" size_t LLVMFuzzerMutate(std::uint8_t* data, size_t size, size_t maxSize);

namespace {

constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";

std::uint32_t bigEndian(const std::uint8_t* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

void putBigEndian(std::uint8_t* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = std::uint8_t(v >> (24 - 8 * i));
}

struct Chunk {
    size_t at;  // of its length field
    std::uint32_t length;
};

// The whole chunks after the signature, in order; a cut or damaged tail is left out.
std::vector<Chunk> chunksOf(const std::uint8_t* data, size_t size) {
    std::vector<Chunk> out;
    if (size < 8 || std::memcmp(data, kSignature, 8) != 0) return out;
    for (size_t at = 8; size - at >= 12;) {
        const std::uint32_t length = bigEndian(data + at);
        if (length > size - at - 12) break;
        out.push_back({at, length});
        at += 12 + size_t(length);
    }
    return out;
}

bool isType(const std::uint8_t* data, const Chunk& c, const char* type) {
    return std::memcmp(data + c.at + 4, type, 4) == 0;
}

void mendChecksums(std::uint8_t* data, size_t size) {
    for (const Chunk& c : chunksOf(data, size))
        putBigEndian(data + c.at + 8 + c.length,
                     std::uint32_t(libdeflate_crc32(0, data + c.at + 4, size_t(c.length) + 4)));
}

// The image data's zlib stream, joined from its chunks, with where each byte of it lies in the
// file.
struct Stream {
    std::vector<std::uint8_t> bytes;
    std::vector<size_t> places;
};

Stream streamOf(const std::uint8_t* data, size_t size) {
    Stream s;
    for (const Chunk& c : chunksOf(data, size))
        if (isType(data, c, "IDAT"))
            for (size_t i = 0; i < c.length; ++i) {
                s.bytes.push_back(data[c.at + 8 + i]);
                s.places.push_back(c.at + 8 + i);
            }
    return s;
}

// The rows the stream inflates to, and how many of its bytes the deflate data took; false when
// it does not inflate. Bounded, as the reader is.
bool inflate(const Stream& s, std::vector<std::uint8_t>& rows, size_t& used) {
    if (s.bytes.size() < 6) return false;
    libdeflate_decompressor* d = libdeflate_alloc_decompressor();
    if (!d) return false;
    rows.assign(std::min<size_t>(s.bytes.size() * plat::kMaxInflation, 1 << 22), 0);
    size_t out = 0;
    const bool ok =
        libdeflate_deflate_decompress_ex(d, s.bytes.data() + 2, s.bytes.size() - 2, rows.data(),
                                         rows.size(), &used, &out) == LIBDEFLATE_SUCCESS;
    libdeflate_free_decompressor(d);
    rows.resize(ok ? out : 0);
    used += 2;
    return ok;
}

// Mends the adler after a stream that still inflates, where the file has room for it.
void mendAdler(std::uint8_t* data, size_t size) {
    Stream s = streamOf(data, size);
    std::vector<std::uint8_t> rows;
    size_t used = 0;
    if (!inflate(s, rows, used) || used + 4 > s.bytes.size()) return;
    const std::uint32_t adler = std::uint32_t(libdeflate_adler32(1, rows.data(), rows.size()));
    for (int i = 0; i < 4; ++i)
        data[s.places[used + size_t(i)]] = std::uint8_t(adler >> (24 - 8 * i));
}

// The file again with its image data replaced by `rows` compressed at `level`, in one chunk.
size_t withRows(std::uint8_t* data, size_t size, size_t maxSize,
                const std::vector<std::uint8_t>& rows, int level) {
    std::vector<std::uint8_t> out(data, data + 8);
    bool wroteData = false;
    for (const Chunk& c : chunksOf(data, size)) {
        if (!isType(data, c, "IDAT")) {
            out.insert(out.end(), data + c.at, data + c.at + 12 + c.length);
            continue;
        }
        if (wroteData) continue;
        wroteData = true;
        libdeflate_compressor* z = libdeflate_alloc_compressor(level);
        if (!z) return 0;
        std::vector<std::uint8_t> packed(libdeflate_zlib_compress_bound(z, rows.size()));
        packed.resize(
            libdeflate_zlib_compress(z, rows.data(), rows.size(), packed.data(), packed.size()));
        libdeflate_free_compressor(z);
        std::uint8_t head[8];
        putBigEndian(head, std::uint32_t(packed.size()));
        std::memcpy(head + 4, "IDAT", 4);
        out.insert(out.end(), head, head + 8);
        out.insert(out.end(), packed.begin(), packed.end());
        out.insert(out.end(), 4, 0);  // its checksum, mended below
    }
    if (!wroteData || out.size() > maxSize) return 0;
    std::memcpy(data, out.data(), out.size());
    return out.size();
}

// Mutates the inflated rows, or now and then the header's 13 bytes, and compresses again.
size_t mutateRows(std::uint8_t* data, size_t size, size_t maxSize, std::minstd_rand& random) {
    const std::vector<Chunk> chunks = chunksOf(data, size);
    if (chunks.empty() || !isType(data, chunks[0], "IHDR") || chunks[0].length != 13) return 0;
    if (random() % 8 == 0) {
        LLVMFuzzerMutate(data + chunks[0].at + 8, 13, 13);
        return size;
    }
    std::vector<std::uint8_t> rows;
    size_t used = 0;
    if (!inflate(streamOf(data, size), rows, used) || rows.empty()) return 0;
    const size_t length = rows.size();
    rows.resize(length + length / 4 + 16);
    rows.resize(LLVMFuzzerMutate(rows.data(), length, rows.size()));
    // Mostly as many rows as the header asks for, so the reader takes the file; now and then a
    // stream short or long.
    if (random() % 8 != 0) rows.resize(length);
    return withRows(data, size, maxSize, rows, int(random() % 13));
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(std::uint8_t* data, size_t size, size_t maxSize,
                                          unsigned int seed) {
    std::minstd_rand random(seed);
    size_t n = random() % 4 ? mutateRows(data, size, maxSize, random) : 0;
    if (n == 0) n = LLVMFuzzerMutate(data, size, maxSize);
    mendAdler(data, n);
    mendChecksums(data, n);
    return n;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    auto plain = plat::decodePlainPng(bytes);
    fuzz::count(plain.has_value());
    if (!plain) {
        plat::decodePng(bytes);  // libpng's verdict, which must not crash either
        return 0;
    }
    FUZZ_CHECK(*plain);
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    FUZZ_CHECK(png_image_begin_read_from_memory(&img, bytes.data(), bytes.size()));
    img.format = PNG_FORMAT_RGBA;
    FUZZ_CHECK(int(img.width) == (*plain)->width && int(img.height) == (*plain)->height);
    std::vector<std::uint8_t> want(size_t(img.width) * img.height * 4);
    if (!png_image_finish_read(&img, nullptr, want.data(), 0, nullptr)) {
        // libdeflate inflates a few damaged streams that zlib, under libpng, refuses (reserved
        // codes in a fixed Huffman block). That alone may part the two readers: the stream
        // must be one zlib refuses.
        const Stream s = streamOf(data, size);
        std::vector<std::uint8_t> rows((*plain)->rgba.size() + size_t((*plain)->height));
        uLongf length = uLongf(rows.size());
        FUZZ_CHECK(uncompress(rows.data(), &length, s.bytes.data(), uLong(s.bytes.size())) ==
                   Z_DATA_ERROR);
        return 0;
    }
    FUZZ_CHECK((*plain)->rgba.size() == want.size());
    FUZZ_CHECK(std::memcmp((*plain)->rgba.data(), want.data(), want.size()) == 0);
    return 0;
}
