// Hostile picture files: headers that claim more pixels than any file holds, damaged data, a cut
// file, a bad checksum. Each is refused before a reader allocates for it, gives the 1 x 1 blank
// with its cause, and costs no memory to speak of.
#include "platform/picture_limits.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "platform/headless/headless_platform.h"
#include "platform/png.h"
#include "support/game_fixture.h"
#include "support/script_run_suite.h"

namespace {

std::string fixture(const std::string& name) {
    return testing_support::readFile(std::string(SWINGMERE_SOURCE_ROOT) +
                                     "/tests/platform/pictures/" + name);
}

long peakKilobytes() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

std::string chunk(const char* type, const std::string& body) {
    std::string out;
    for (int i = 0; i < 4; ++i) out += char(std::uint32_t(body.size()) >> (24 - 8 * i));
    out += std::string(type, 4) + body;
    const std::uint32_t crc = std::uint32_t(
        ::crc32(0, reinterpret_cast<const Bytef*>(out.data() + 4), uInt(body.size() + 4)));
    for (int i = 0; i < 4; ++i) out += char(crc >> (24 - 8 * i));
    return out;
}

// A PNG whose header gives this size, depth and colour type, followed by `data` as its
// image data (compressed) and an end chunk.
std::string withHeader(std::uint32_t w, std::uint32_t h, const std::string& data,
                       unsigned depth = 8, unsigned colour = 6) {
    std::string ihdr;
    for (std::uint32_t v : {w, h})
        for (int i = 0; i < 4; ++i) ihdr += char(v >> (24 - 8 * i));
    ihdr += {char(depth), char(colour), 0, 0, 0};
    std::string z(compressBound(uLong(data.size())), '\0');
    uLongf n = uLongf(z.size());
    compress2(reinterpret_cast<Bytef*>(z.data()), &n, reinterpret_cast<const Bytef*>(data.data()),
              uLong(data.size()), 9);
    z.resize(n);
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr) + chunk("IDAT", z) +
           chunk("IEND", "");
}

TEST(PictureLimits, HostileFilesGiveTheBlankWithTheirCauseAndAllocateNothing) {
    const struct {
        const char* what;
        std::string bytes;
        const char* cause;
    } cases[] = {
        {"claims 10^12 pixels in 69 bytes", fixture("claims_1e12_pixels.png"),
         "it claims 1000000 x 1000000 pixels, more than a picture may have"},
        {"claims 9e8 pixels", fixture("claims_9e8_pixels.png"), "it claims 30000 x 30000 pixels"},
        {"claims 4e8 pixels", fixture("claims_4e8_pixels.png"), "it claims 20000 x 20000 pixels"},
        {"within a side, beyond the pixels", withHeader(8000, 8000, std::string(10, '\0')),
         "it claims 8000 x 8000 pixels"},
        {"within the bound, beyond what the file holds", withHeader(4000, 1500, "x"), "could hold"},
        {"no width", withHeader(0, 5, "x"), "its size is 0 x 5 pixels"},
        {"depth 8 with colour type 5", withHeader(2, 2, "x", 8, 5),
         "its header gives depth 8 with colour type 5"},
        {"the signature alone", std::string("\x89PNG\r\n\x1a\n", 8),
         "its PNG header is missing or cut"},
        {"no PNG", "GIF89a", "it is no PNG file"},
        {"a valid header, corrupt data", fixture("corrupt_data.png"), "its data is damaged"},
        {"cut inside its data", fixture("cut_file.png"), "it is cut: a chunk claims"},
        {"a bad checksum", fixture("bad_checksum.png"), "CRC"},
        // libpng took 1.9 GB for this one before it found the file too short.
        {"a text chunk claiming 1.9 GB", fixture("chunk_longer_than_file.png"),
         "it is cut: a chunk claims 1946157118 bytes where 80 are left"},
    };
    plat::HeadlessPlatform platform(SWINGMERE_ASSET_ROOT, testing_support::TempDir().path());
    platform.decodeOnRead = false;  // decoded at once, as the window decodes them
    const long before = peakKilobytes();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.bytes.empty()) << "fixture missing";
        std::string fault;
        EXPECT_EQ(plat::decodePng(c.bytes, &fault), nullptr);
        EXPECT_NE(fault.find(c.cause), std::string::npos) << fault;
        EXPECT_EQ(plat::undecodedPng(std::make_shared<const std::string>(c.bytes)) != nullptr,
                  plat::pngHeaderFault(c.bytes).empty())
            << "a picture of its header's size only when the header is within the bound";
        plat::ImagePtr blank = platform.decodeImage(std::make_shared<const std::string>(c.bytes));
        ASSERT_TRUE(blank);
        EXPECT_EQ(blank->width, 1);
        EXPECT_EQ(blank->height, 1);
        EXPECT_EQ(blank->fault, fault);
    }
    // The largest picture the bound lets through is 24 MB; these asked for up to 4 TB.
    EXPECT_LT(peakKilobytes() - before, 32 * 1024);
}

TEST(PictureLimits, TheLargestPictureWithinTheBoundDecodes) {
    // Rows of zeros, each led by its filter byte: the file is small, the picture is not.
    const std::uint32_t w = plat::kMaxPictureSide, h = plat::kMaxPicturePixels / w;
    const std::string rows(size_t(h) * (size_t(w) * 4 + 1), '\0');
    const std::string file = withHeader(w, h, rows);
    EXPECT_EQ(plat::pngHeaderFault(file), "");
    std::string fault;
    auto img = plat::decodePng(file, &fault);
    ASSERT_TRUE(img) << fault;
    EXPECT_EQ(img->width, int(w));
    EXPECT_EQ(img->height, int(h));
    EXPECT_NE(plat::pngHeaderFault(withHeader(w + 1, 1, "x")), "");
    EXPECT_NE(plat::pngHeaderFault(withHeader(w, h + 1, rows)), "");
}

#if defined(__SANITIZE_ADDRESS__)
#define SWINGMERE_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SWINGMERE_UNDER_ASAN 1
#endif
#endif

// A picture within the bound that the system has no memory for is the blank too: in a child
// process whose address space leaves no room for its pixels, the decode gives its cause and the
// process goes on to exit normally.
TEST(PictureLimits, NoMemoryForThePixelsGivesTheBlank) {
#ifdef SWINGMERE_UNDER_ASAN
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit leaves";
#else
    const std::uint32_t w = plat::kMaxPictureSide, h = plat::kMaxPicturePixels / w;
    const std::string file = withHeader(w, h, std::string(size_t(h) * (size_t(w) * 4 + 1), '\0'));
    plat::HeadlessPlatform platform(SWINGMERE_ASSET_ROOT, testing_support::TempDir().path());
    platform.decodeOnRead = false;  // decoded at once, as the window decodes them
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        long pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        const rlim_t room = rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + (rlim_t(8) << 20);
        const rlimit limit{room, room};
        if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(3);
        plat::ImagePtr img = platform.decodeImage(std::make_shared<const std::string>(file));
        _exit(img && img->width == 1 && img->fault == "there is no memory for its pixels" ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child ended by a signal";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: not the blank with its cause; 3: no limit set";
#endif
}

}  // namespace
