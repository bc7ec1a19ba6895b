// Pictures kept as their files and decoded on first use: at a switch only what the new scene
// draws stays decoded, and that is decoded off the frame thread while the old scene fades out.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/png.h"
#include "support/files.h"
#include "support/script_run_suite.h"
#include "tests/engine/engine_test_kit.h"

namespace engine_tests {
namespace {

// The bytes of a PNG file of a plain w x h picture.
std::shared_ptr<const std::string> pngFile(int w, int h, const std::string& folder) {
    auto img = plat::Image::make(w, h);
    for (size_t i = 0; i < img->rgba.size(); i += 4) img->rgba[i] = img->rgba[i + 3] = 200;
    const std::string path = folder + "/p.png";
    EXPECT_TRUE(plat::writePngFile(path, *img));
    return std::make_shared<const std::string>(testing_support::readFile(path));
}

class PicturesOnDemand : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        platform().decodeOnRead = false;  // decoded as the window decodes them
        // The box's and the ball's looks as files; which thread decodes each is noted.
        const std::thread::id frameThread = std::this_thread::get_id();
        engine().resourceMap().setDecoder(
            [this, frameThread](const std::shared_ptr<const std::string>& f) {
                (std::this_thread::get_id() == frameThread ? onFrameThread : offFrameThread)++;
                return platform().decodeImage(f);
            });
        ballKey = engine().resourceData().type(20)->sprite->animations.front().key;
        boxKey = engine().resourceData().type(10)->sprite->animations.front().key;
        engine().resourceMap().putImageFile(boxKey, pngFile(40, 20, folder.path()));
        engine().resourceMap().putImageFile(ballKey, pngFile(20, 20, folder.path()));
        addScene(1, "boxes", R"({"actors": [{"type": 10, "x": 10, "y": 10}]})");
        addScene(2, "balls", R"({"actors": [{"type": 20, "x": 10, "y": 10}]})");
        addScene(3, "more boxes", R"({"actors": [{"type": 10, "x": 50, "y": 10}]})");
    }
    void switchTo(int id) {
        ASSERT_TRUE(engine().switcher().switchScene(id, 0.5, 0.5));
        advanceFrames(80);
        ASSERT_EQ(engine().switcher().scene()->id(), id);
    }
    testing_support::TempDir folder;
    std::string boxKey, ballKey;
    std::atomic<int> onFrameThread{0}, offFrameThread{0};
};

TEST_F(PicturesOnDemand, APictureIsDecodedWhenFirstDrawnAndOnlyOnce) {
    EXPECT_FALSE(engine().resourceMap().isDecoded(boxKey));
    goTo(1);
    EXPECT_FALSE(engine().resourceMap().isDecoded(boxKey))
        << "building a scene decodes nothing by itself";
    advanceFrames(3);
    ASSERT_TRUE(engine().resourceMap().isDecoded(boxKey));
    // Fetched only after isDecoded has been checked, so the drawing, not this call, must have
    // decoded it.
    plat::ImagePtr box = engine().resourceMap().image(boxKey);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->width, 40);
    EXPECT_EQ(box->height, 20);
    EXPECT_EQ(box->rgba[0], 200);
    EXPECT_EQ(onFrameThread + offFrameThread, 1);
    EXPECT_FALSE(engine().resourceMap().isDecoded(ballKey));
}

TEST_F(PicturesOnDemand, ASwitchKeepsWhatTheNewSceneDrawsAndDecodesItWhileTheOldFades) {
    goTo(1);
    advanceFrames(2);
    // Held across the switch to show that dropping a picture from the map does not destroy it for
    // other holders.
    plat::ImagePtr box = engine().resourceMap().image(boxKey);
    switchTo(2);
    EXPECT_FALSE(engine().resourceMap().isDecoded(boxKey))
        << "the boxes' scene is gone, and its picture";
    EXPECT_TRUE(engine().resourceMap().isDecoded(ballKey));
    EXPECT_EQ(offFrameThread, 1) << "the ball was decoded on the worker, during the fade-out";
    EXPECT_EQ(onFrameThread, 1) << "only the first scene's picture was decoded on the frame thread";
    EXPECT_TRUE(box) << "whoever holds a picture keeps it whole";

    // Between two scenes that draw the same picture it stays, and is not decoded again.
    switchTo(1);
    plat::ImagePtr again = engine().resourceMap().image(boxKey);
    switchTo(3);
    // Comparing pointers proves there was no second decode: a new one would make another object,
    // and "again" keeps the old address in use.
    EXPECT_EQ(engine().resourceMap().image(boxKey), again);
    EXPECT_FALSE(engine().resourceMap().isDecoded(ballKey));
}

TEST_F(PicturesOnDemand, ASpareBudgetKeepsTheLatestDrawnPicturesThatFitInIt) {
    engine().switcher().sparePictureBytes = 40 * 20 * 4;  // room for the box's picture
    goTo(1);
    advanceFrames(2);
    switchTo(2);
    EXPECT_TRUE(engine().resourceMap().isDecoded(boxKey)) << "it fits in the spare budget";
    switchTo(1);
    switchTo(2);
    EXPECT_EQ(onFrameThread + offFrameThread, 2) << "back and forth, nothing is decoded twice";

    engine().switcher().sparePictureBytes = 40 * 20 * 4 - 1;
    switchTo(1);
    switchTo(2);
    EXPECT_FALSE(engine().resourceMap().isDecoded(boxKey)) << "the box no longer fits";
}

// How many trace lines contain `part`.
size_t tracedTimes(const std::vector<std::string>& traces, const std::string& part) {
    return size_t(std::count_if(traces.begin(), traces.end(), [&](const std::string& t) {
        return t.find(part) != std::string::npos;
    }));
}

// The hostile files of tests/platform/pictures/ and one that is no PNG at all: each draws
// nothing and is logged once with its cause, whether the frame thread decodes it at its first
// draw or the worker during a fade-out.
TEST_F(PicturesOnDemand, AFileThatDoesNotDecodeDrawsNothingAndIsLoggedOnceWithItsCause) {
    const struct {
        const char* file;
        const char* cause;
    } cases[] = {
        {"", "it is no PNG file"},
        {"claims_1e12_pixels.png", "it claims 1000000 x 1000000 pixels"},
        {"claims_9e8_pixels.png", "it claims 30000 x 30000 pixels"},
        {"claims_4e8_pixels.png", "it claims 20000 x 20000 pixels"},
        {"corrupt_data.png", "its data is damaged"},
        {"cut_file.png", "it is cut: a chunk claims"},
        {"bad_checksum.png", "its data is damaged (IDAT: CRC error)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(*c.file ? c.file : "not a picture");
        auto bytes = std::make_shared<const std::string>(
            *c.file ? testing_support::readFile(std::string(SWINGMERE_SOURCE_ROOT) +
                                                "/tests/platform/pictures/" + c.file)
                    : "not a picture");
        ASSERT_FALSE(bytes->empty());
        engine().resourceMap().putImageFile(boxKey, bytes, "box.png");
        engine().resourceMap().putImageFile(ballKey, bytes, "ball.png");
        onFrameThread = offFrameThread = 0;
        platform().traces.clear();
        goTo(1);
        advanceFrames(5);
        switchTo(2);
        advanceFrames(5);
        EXPECT_EQ(engine().resourceMap().image(boxKey), nullptr);
        EXPECT_EQ(engine().resourceMap().image(ballKey), nullptr);
        EXPECT_EQ(onFrameThread, 1) << "the box, at its first draw";
        EXPECT_EQ(offFrameThread, 1) << "the ball, during the fade-out; neither tried again";
        for (const char* name : {"box.png", "ball.png"})
            EXPECT_EQ(tracedTimes(traces(), std::string("resources: ") + name +
                                                " will not decode: " + c.cause),
                      1u)
                << name;
        for (const auto& item : displayList().items)
            EXPECT_FALSE(std::holds_alternative<plat::ImageItem>(item.what));
    }
}

// The headless runtime reads only the header: a switch decodes nothing ahead, the picture drawn
// has its size, and its pixels come when something reads them.
TEST_F(PicturesOnDemand, OnARuntimeThatDecodesOnReadNothingIsDecodedUntilThePixelsAreRead) {
    platform().decodeOnRead = true;
    goTo(1);
    advanceFrames(2);
    switchTo(2);
    EXPECT_EQ(offFrameThread, 0) << "no prefetch on the worker";
    plat::ImagePtr drawn;
    for (const auto& item : displayList().items)
        if (const auto* i = std::get_if<plat::ImageItem>(&item.what)) drawn = i->image;
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn, engine().resourceMap().image(ballKey));
    EXPECT_EQ(drawn->width, 20);
    EXPECT_TRUE(drawn->rgba.empty()) << "decoded though nothing read the pixels";
    ASSERT_EQ(drawn->pixels().size(), 20u * 20u * 4u);
    EXPECT_EQ(drawn->pixels()[0], 200);
}

}  // namespace
}  // namespace engine_tests
