// Text files as the scripts read them: one CR per line end of any kind, no byte-order mark,
// rows from 0 with "" past the end, names from game attributes kept inside the data folder,
// and the "~x" code-point form.
#include "engine/text_assets.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/png.h"
#include "support/script_run_suite.h"
#include "tests/engine/engine_test_kit.h"

namespace engine_tests {
namespace {

using TextAssets = EngineTest;

const std::string kBom = "\xEF\xBB\xBF";

struct LineEndCase {
    const char* what;
    std::string file;
    std::vector<std::string> rows;
};

TEST_F(TextAssets, LineEndsAndByteOrderMark) {
    const LineEndCase cases[] = {
        {"LF", "a\nb\nc", {"a", "b", "c"}},
        {"CRLF", "a\r\nb\r\nc", {"a", "b", "c"}},
        {"CR", "a\rb\rc", {"a", "b", "c"}},
        {"mixed", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"empty rows kept", "a\n\n\r\nb", {"a", "", "", "b"}},
        {"final line end adds an empty row", "a\r\n", {"a", ""}},
        {"LF CR is two line ends", "a\n\rb", {"a", "", "b"}},
        {"BOM dropped", kBom + "Title\r\nnext", {"Title", "next"}},
        {"BOM alone on row 0", kBom + "\r\nfirst", {"", "first"}},
        {"only a later BOM-like sequence stays", "a\n" + kBom + "b", {"a", kBom + "b"}},
        {"empty file", "", {""}},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = "case" + std::to_string(n++) + ".txt";
        setAssetText("assets/data/" + name, c.file);
        const std::string text = engine().readText(name);
        EXPECT_EQ(text.find('\n'), std::string::npos);
        EXPECT_EQ(eng::rows(text), c.rows);
        for (size_t i = 0; i < c.rows.size(); ++i)
            EXPECT_EQ(eng::row(text, long(i)), c.rows[i]) << "row " << i;
        EXPECT_EQ(eng::row(text, long(c.rows.size())), "");
        EXPECT_EQ(eng::row(text, 1000), "");
        EXPECT_EQ(eng::row(text, -1), "");
    }
}

TEST_F(TextAssets, MissingFileReadsEmptyWithoutATraceLine) {
    const size_t before = traces().size();
    EXPECT_EQ(engine().readText("XXtestitollard.txt"), "");
    EXPECT_EQ(traces().size(), before);
    EXPECT_EQ(eng::row(engine().readText("XXtestitollard.txt"), 0), "");
}

// Names built from game attributes: anything that could leave the data folder reads "" with a
// trace line, even when a file sits at the place it would reach.
TEST_F(TextAssets, UnsafeNamesReadEmptyWithATraceLine) {
    setAssetText("assets/data/../x", "outside");
    setAssetText("assets/data/a/b", "below");
    setAssetText("assets/data/..", "parent");
    setAssetText("assets/data/c\\d", "backslash");
    setAssetText("assets/data/ENobjtollard..txt", "dots");
    for (const char* name : {"../x", "a/b", "..", "c\\d", "ENobjtollard..txt", "/etc/passwd", ""}) {
        SCOPED_TRACE(name);
        platform().traces.clear();
        EXPECT_EQ(engine().readText(name), "");
        EXPECT_EQ(traces().size(), 1u);
    }
    setAssetText("assets/data/ENobjtollard.txt", "Swingmere\nchiave");
    EXPECT_EQ(eng::row(engine().readText("ENobjtollard.txt"), 1), "chiave");
}

// Pictures by name from the data folder: a missing or unsafe one is a 1 x 1 transparent
// picture, with one trace line.
TEST_F(TextAssets, MissingPictureIsOneTransparentPixel) {
    for (const char* name : {"nessuno.png", "../graphics/1x/x.png"}) {
        SCOPED_TRACE(name);
        platform().traces.clear();
        plat::ImagePtr p = engine().loadPicture(name);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->width, 1);
        EXPECT_EQ(p->height, 1);
        EXPECT_EQ(p->rgba, (plat::Pixels{0, 0, 0, 0}));
        EXPECT_EQ(traces().size(), 1u);
    }
}

// A picture is read when the script asks for it and decoded only when its pixels are first
// read (the window's first draw), so the frame that builds a scene does not decode it.
TEST_F(TextAssets, PictureIsDecodedAtItsFirstRead) {
    plat::ImagePtr p = engine().loadPicture("lui.png");
    plat::ImagePtr file = plat::decodePngFile(platform().assetRoot() + "/assets/data/lui.png");
    ASSERT_TRUE(p && file);
    EXPECT_EQ(p->width, file->width);
    EXPECT_EQ(p->height, file->height);
    EXPECT_TRUE(p->rgba.empty()) << "decoded before anything read it";
    EXPECT_EQ(p->pixels(), file->rgba);
    EXPECT_EQ(engine().loadPicture("lui.png"), p) << "one picture per name";
    EXPECT_TRUE(traces().empty());
}

TEST_F(TextAssets, PictureThatIsNoPngIsOneTransparentPixel) {
    const struct {
        const char* what;
        const char* name;
        std::string bytes;
    } cases[] = {
        {"text", "text.png", "not a picture"},
        {"a PNG header with more pixels than the file holds", "huge.png",
         std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\x0f\x42\x40\0\x0f\x42\x40\x08\x06\0\0\0",
                     29) +
             std::string(8, '\0')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setAssetText(std::string("assets/data/") + c.name, c.bytes);
        platform().traces.clear();
        plat::ImagePtr p = engine().loadPicture(c.name);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->width, 1);
        EXPECT_EQ(p->height, 1);
        EXPECT_EQ(traces().size(), 1u);
    }
}

// A picture by name whose header is within the bound but whose data is damaged is found out
// when its pixels are first read (by the window, on the frame thread): transparent, and one log
// line with its cause at the next frame. One whose header claims too much never gets that far.
TEST_F(TextAssets, PictureThatFailsAtItsFirstReadIsLoggedOnce) {
    const struct {
        const char* file;
        int width;
        const char* cause;
    } cases[] = {
        {"corrupt_data.png", 16, "its data is damaged"},
        {"bad_checksum.png", 16, "its data is damaged (IDAT: CRC error)"},
        {"claims_1e12_pixels.png", 1, "it claims 1000000 x 1000000 pixels"},
    };
    start(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        setAssetText(std::string("assets/data/") + c.file,
                     testing_support::readFile(std::string(SWINGMERE_SOURCE_ROOT) +
                                               "/tests/platform/pictures/" + c.file));
        platform().traces.clear();
        plat::ImagePtr p = engine().loadPicture(c.file);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->width, c.width);
        const plat::Pixels& pixels = p->pixels();
        EXPECT_EQ(pixels.size(), size_t(p->width) * size_t(p->height) * 4);
        EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [](auto b) { return b == 0; }));
        advanceFrames(3);
        ASSERT_EQ(traces().size(), 1u);
        EXPECT_EQ(traces()[0].rfind(
                      std::string("picture \"") + c.file + "\" will not decode: " + c.cause, 0),
                  0u)
            << traces()[0];
    }
}

TEST(CodePointForm, ToAndFrom) {
    EXPECT_EQ(eng::toCodePointForm("Ж"), "~x0416");
    EXPECT_EQ(eng::toCodePointForm("Città è"), "Citt~x00e0 ~x00e8");
    EXPECT_EQ(eng::toCodePointForm("한"), "~xd55c");
    EXPECT_EQ(eng::toCodePointForm("plain ~ ascii"), "plain ~ ascii");
    EXPECT_EQ(eng::toCodePointForm("\U0001F600"), "\U0001F600");  // above U+FFFF stays UTF-8

    EXPECT_EQ(eng::fromCodePointForm("~x0416"), "Ж");
    EXPECT_EQ(eng::fromCodePointForm("~xD55C~xd55c"), "한한");
    EXPECT_EQ(eng::fromCodePointForm("a~x00e0b"), "aàb");
    for (const char* kept : {"~x12", "~x041", "~y0416", "~x04g6", "~", "~~x", "x0416"})
        EXPECT_EQ(eng::fromCodePointForm(kept), kept);
    EXPECT_EQ(eng::fromCodePointForm("~~x0416"), "~Ж");
    const std::string mixed = "Доброе утро, 안녕, café";
    EXPECT_EQ(eng::fromCodePointForm(eng::toCodePointForm(mixed)), mixed);
}

}  // namespace
}  // namespace engine_tests
