// The fast reader must give libpng's pixels for every file it takes, and leave every file it
// has any doubt about to libpng.
#include "platform/plain_png.h"

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/png.h"
#include "support/files.h"

namespace {

// libpng's own reading, as the game did before the fast reader.
std::vector<std::uint8_t> libpngPixels(const std::string& bytes, int& w, int& h) {
    // An empty vector means libpng refused the file; w and h then keep the values the caller gave
    // them.
    png_image img;
    // libpng's simplified reader needs a cleared structure with its version filled in before the
    // first call.
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&img, bytes.data(), bytes.size())) return {};
    // Set after the header is read, because that call fills in the file's own format. Any source
    // then comes out as 8-bit RGBA, four bytes a pixel, and the row stride of 0 below means rows
    // with no gap between them, which matches the size of `out`.
    img.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> out(size_t(img.width) * img.height * 4);
    if (!png_image_finish_read(&img, nullptr, out.data(), 0, nullptr)) return {};
    w = int(img.width);
    h = int(img.height);
    return out;
}

// The defaults describe a file the fast reader must take; a test changes just the fields it is
// about.
struct Options {
    int colourType = PNG_COLOR_TYPE_RGBA;
    int filter = PNG_ALL_FILTERS;
    int interlace = PNG_INTERLACE_NONE;
    int bitDepth = 8;
    bool gamma = false;
};

// A picture with gradients and edges, so every filter has something to do, written with
// libpng's full interface to choose the filters and chunks.
std::string writePng(int w, int h, const Options& o) {
    std::string out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // The callback is a plain C function pointer, so the lambda captures nothing and reaches `out`
    // through libpng's io pointer.
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, png_size_t n) {
            static_cast<std::string*>(png_get_io_ptr(p))->append(reinterpret_cast<char*>(data), n);
        },
        nullptr);
    png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), o.bitDepth, o.colourType, o.interlace,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, 0, o.filter);
    // Must come before png_write_info, which writes the chunks that stand ahead of the image data.
    if (o.gamma) png_set_gAMA(png, info, 0.8);
    png_write_info(png, info);
    // A grey row is sized for three channels too; libpng reads just the first w bytes of it.
    const int channels = o.colourType == PNG_COLOR_TYPE_RGBA ? 4 : 3;
    const int bytesPer = o.bitDepth / 8;
    std::vector<png_byte> row(size_t(w) * channels * bytesPer);
    // One pass without interlacing, seven with Adam7. Each pass is offered all the full rows and
    // libpng picks out its pixels, so the row bytes must depend on y and i alone, not on the pass.
    const int passes = png_set_interlace_handling(png);
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 0; y < h; ++y) {
            // Row 1 climbs by 7 a byte up to 41 at i = 4, then jumps to 88 at i = 5 (35 + 13 +
            // 40). Rows where y % 3 is 0 have no such jumps.
            for (size_t i = 0; i < row.size(); ++i)
                row[i] = png_byte((i * 7 + size_t(y) * 13 + (i / 5) * (y % 3) * 40) & 0xff);
            png_write_row(png, row.data());
        }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

void expectSameAsLibpng(const std::string& bytes, const std::string& what) {
    // A refusal is a failure here, even if libpng would read the file. ASSERT leaves this helper
    // alone, so a caller's loop goes on to its next picture.
    auto plain = plat::decodePlainPng(bytes);
    ASSERT_TRUE(plain && *plain) << what << ": the fast reader refused it";
    int w = 0, h = 0;
    auto want = libpngPixels(bytes, w, h);
    ASSERT_FALSE(want.empty()) << what;
    EXPECT_EQ((*plain)->width, w) << what;
    EXPECT_EQ((*plain)->height, h) << what;
    // With both ends given, std::equal also fails when the two buffers differ in length.
    EXPECT_TRUE(std::equal(want.begin(), want.end(), (*plain)->rgba.begin(), (*plain)->rgba.end()))
        << what << ": pixels differ from libpng's";
}

TEST(PlainPng, GivesLibpngsPixelsForEveryShippedPicture) {
    int files = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(
             std::string(SWINGMERE_ASSET_ROOT) + "/assets")) {
        if (e.path().extension() != ".png") continue;
        expectSameAsLibpng(testing_support::readFile(e.path()), e.path().string());
        ++files;
    }
    // Without this an empty or misplaced asset folder would pass with nothing compared.
    EXPECT_GT(files, 0) << "no shipped pictures found";
}

TEST(PlainPng, GivesLibpngsPixelsForEveryFilterAndBothColourTypes) {
    const struct {
        const char* name;
        int filter;
    } filters[] = {{"none", PNG_FILTER_NONE},   {"sub", PNG_FILTER_SUB},
                   {"up", PNG_FILTER_UP},       {"avg", PNG_FILTER_AVG},
                   {"paeth", PNG_FILTER_PAETH}, {"all", PNG_ALL_FILTERS}};
    // 36 files in all. At 1x1 a pixel has neither a left neighbour nor a row above, so the filters
    // must take both as zero.
    for (const auto& f : filters)
        for (int type : {PNG_COLOR_TYPE_RGBA, PNG_COLOR_TYPE_RGB})
            for (auto [w, h] : {std::pair{1, 1}, std::pair{7, 5}, std::pair{33, 17}}) {
                Options o;
                o.colourType = type;
                o.filter = f.filter;
                expectSameAsLibpng(writePng(w, h, o),
                                   std::string(f.name) +
                                       (type == PNG_COLOR_TYPE_RGB ? " rgb " : " rgba ") +
                                       std::to_string(w) + "x" + std::to_string(h));
            }
}

std::string chunk(const char* type, const std::string& body) {
    std::string out;
    // PNG numbers are big-endian: a 13-byte body gives 0, 0, 0, 13.
    for (int i = 0; i < 4; ++i) out += char(std::uint32_t(body.size()) >> (24 - 8 * i));
    out += std::string(type, 4) + body;
    // The checksum covers the type and the body but not the length, hence the start at byte 4.
    std::uint32_t crc = std::uint32_t(
        ::crc32(0, reinterpret_cast<const Bytef*>(out.data() + 4), uInt(body.size() + 4)));
    for (int i = 0; i < 4; ++i) out += char(crc >> (24 - 8 * i));
    return out;
}

// A 2x2 RGBA file built by hand from its filtered rows (each led by its filter byte), with
// `afterStream` appended to the compressed data.
std::string handMade(const std::string& rows, const std::string& afterStream = "") {
    // The explicit length keeps the zero bytes, which would otherwise end the string at once.
    std::string ihdr("\0\0\0\2\0\0\0\2\x08\x06\0\0\0", 13);
    std::string z(compressBound(uLong(rows.size())), '\0');
    uLongf n = uLongf(z.size());
    // `n` goes in as the room available and comes back as the bytes used; the resize drops the
    // rest.
    compress2(reinterpret_cast<Bytef*>(z.data()), &n, reinterpret_cast<const Bytef*>(rows.data()),
              uLong(rows.size()), 6);
    z.resize(n);
    // `afterStream` sits inside the IDAT body, so the chunk's length and checksum cover it and
    // stay right.
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr) +
           chunk("IDAT", z + afterStream) + chunk("IEND", "");
}

// Patches one byte of a chunk's body and mends its checksum, so only the meaning changes.
std::string withChunkByte(std::string png, const char* type, size_t offset, char value) {
    // `at` is the first place the type's letters occur, so the chunk must be present. The body
    // starts 4 bytes on: offset 7 in IHDR is the lowest byte of the height.
    size_t at = png.find(type);
    png[at + 4 + offset] = value;
    // The length stands in the 4 bytes before the type. The unsigned casts keep a byte of 0x80 or
    // more from spreading its sign over the higher bits.
    const std::uint32_t length = std::uint32_t(std::uint8_t(png[at - 4])) << 24 |
                                 std::uint32_t(std::uint8_t(png[at - 3])) << 16 |
                                 std::uint32_t(std::uint8_t(png[at - 2])) << 8 |
                                 std::uint8_t(png[at - 1]);
    std::uint32_t crc = std::uint32_t(
        ::crc32(0, reinterpret_cast<const Bytef*>(png.data() + at), uInt(length + 4)));
    for (int i = 0; i < 4; ++i) png[at + 4 + length + size_t(i)] = char(crc >> (24 - 8 * i));
    return png;
}

TEST(PlainPng, ReadsAHandMadeFile) {
    // Sub adds the pixel to the left, so hex 10 20 30 40 is followed by 11 21 31 41.
    const std::string row("\x01\x10\x20\x30\x40\x01\x01\x01\x01", 9);  // sub: +1 each channel
    expectSameAsLibpng(handMade(row + row), "hand made");
}

TEST(PlainPng, LeavesEveryDoubtfulFileToLibpng) {
    const std::string good = writePng(9, 6, {});
    std::string badCrc = good;
    // Flips one bit in the third byte of the compressed data and leaves the stored checksum as it
    // was.
    badCrc[good.find("IDAT") + 6] ^= 0x40;
    const std::string row(9, '\x11');  // filter byte 1, then two pixels
    // Each of these differs from the defaults in one field, so a refusal can be put down to that
    // field.
    Options interlaced, palette, deep, gamma;
    interlaced.interlace = PNG_INTERLACE_ADAM7;
    deep.bitDepth = 16;
    gamma.gamma = true;
    palette.colourType = PNG_COLOR_TYPE_GRAY;
    // `libpngReadsIt` parts the files the game must still show, though the fast reader declines
    // them, from those that give no picture at all. "no end chunk" drops 12 bytes, the whole of
    // IEND: length, type and checksum, with no body.
    const struct {
        const char* what;
        std::string bytes;
        bool libpngReadsIt;
    } cases[] = {
        {"empty", "", false},
        {"signature only", good.substr(0, 8), false},
        {"cut inside the data", good.substr(0, good.size() / 2), false},
        {"no end chunk", good.substr(0, good.size() - 12), true},
        {"a damaged checksum", badCrc, false},
        {"interlaced", writePng(9, 6, interlaced), true},
        {"grey", writePng(9, 6, palette), true},
        {"16 bits a channel", writePng(9, 6, deep), true},
        {"a gamma chunk", writePng(9, 6, gamma), true},
        {"a header one pixel taller than its data", withChunkByte(good, "IHDR", 7, 7), false},
        {"a filter type PNG does not have", handMade(std::string(1, '\x05') + row.substr(1) + row),
         false},
        {"a row short", handMade(row + row.substr(0, 5)), false},
        {"bytes after the stream", handMade(row + row, "junk"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The answer must be no value at all, which is distinct from a value holding a null
        // picture.
        EXPECT_FALSE(plat::decodePlainPng(c.bytes).has_value());
        // The game's reader still gives libpng's verdict.
        int w = 0, h = 0;
        const bool libpng = !libpngPixels(c.bytes, w, h).empty();
        EXPECT_EQ(bool(plat::decodePng(c.bytes)), libpng);
        // Checks the table against libpng itself, so the line above can't pass merely because both
        // readers changed their verdict together.
        EXPECT_EQ(libpng, c.libpngReadsIt);
    }
}

}  // namespace
