// What the player sees along the whole episode stays the same when the frame loop is made
// faster: the walkthrough script is played in this process, every presented frame's display
// list is folded into a digest, one digest for the frames up to each dump step and one for the
// frames after the last, and the digests must equal those recorded in walkthrough_frames.digest.
// Items wholly off the stage are left out: nobody sees them, so not drawing them is no change.
//
// After a change that is meant to alter what the game shows, write the file afresh with
// SWINGMERE_WRITE_FRAME_DIGESTS=1 and say in the commit why the frames changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/script_runner.h"
#include "engine/engine.h"
#include "platform/frame_clock.h"
#include "registry/my_assets.h"
#include "registry/settings.h"
#include "support/game_fixture.h"

namespace {

const std::string kPlayDir = std::string(SWINGMERE_SOURCE_ROOT) + "/tests/play/";
const std::string kDigestFile = kPlayDir + "walkthrough_frames.digest";

class Fnv {
  public:
    void bytes(const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) h_ = (h_ ^ b[i]) * 0x100000001b3ull;
    }
    void u64(std::uint64_t v) { bytes(&v, sizeof v); }
    void i64(std::int64_t v) { bytes(&v, sizeof v); }
    // A coordinate to the micro-pixel, so a harmless change in the last bit of a float sum does
    // not show as a change in the picture.
    void real(double v) {
        if (!std::isfinite(v)) return u64(std::isnan(v) ? 1 : v > 0 ? 2 : 3);
        i64(std::llround(std::clamp(v, -1e12, 1e12) * 1e6));
    }
    void text(const std::string& s) {
        u64(s.size());
        bytes(s.data(), s.size());
    }
    void color(const plat::Color& c) {
        const unsigned char rgba[4] = {c.r, c.g, c.b, c.a};
        bytes(rgba, 4);
    }
    std::uint64_t value() const { return h_; }

  private:
    std::uint64_t h_ = 0xcbf29ce484222325ull;
};

struct Box {
    double left, top, right, bottom;
};

bool offStage(const Box& b) {
    return b.right <= 0 || b.bottom <= 0 || b.left >= plat::kStageWidth ||
           b.top >= plat::kStageHeight;
}

// Where an item can paint, generously (stroke widths included).
Box bounds(const plat::ImageItem& i) {
    constexpr double kPi = 3.14159265358979323846;
    double hw = std::fabs(i.w * i.scaleX) / 2, hh = std::fabs(i.h * i.scaleY) / 2;
    double a = i.angle * kPi / 180.0;
    double ex = hw * std::fabs(std::cos(a)) + hh * std::fabs(std::sin(a));
    double ey = hw * std::fabs(std::sin(a)) + hh * std::fabs(std::cos(a));
    double cx = i.x + i.w / 2, cy = i.y + i.h / 2;
    return {cx - ex, cy - ey, cx + ex, cy + ey};
}

Box bounds(const plat::TextItem& t) {
    if (t.glyphs.empty()) return {t.x, t.y, t.x + 1, t.y + 1};
    Box b{1e300, 1e300, -1e300, -1e300};
    for (const plat::Glyph& g : t.glyphs) {
        b.left = std::min(b.left, g.x);
        b.top = std::min(b.top, g.y);
        b.right = std::max(b.right, g.x + g.srcW);
        b.bottom = std::max(b.bottom, g.y + g.srcH);
    }
    return b;
}

Box bounds(const plat::ShapeItem& s) {
    double pad = std::fabs(s.strokeWidth) + 1;
    switch (s.shape) {
        case plat::Shape::Circle:
            return {s.x - s.w - pad, s.y - s.w - pad, s.x + s.w + pad, s.y + s.w + pad};
        case plat::Shape::Line:
            return {std::min(s.x, s.w) - pad, std::min(s.y, s.h) - pad, std::max(s.x, s.w) + pad,
                    std::max(s.y, s.h) + pad};
        default:
            return {std::min(s.x, s.x + s.w) - pad, std::min(s.y, s.y + s.h) - pad,
                    std::max(s.x, s.x + s.w) + pad, std::max(s.y, s.y + s.h) + pad};
    }
}

// The recording platform folding every presented frame into the running digest.
class DigestPlatform : public testing_support::FixturePlatform {
  public:
    using FixturePlatform::FixturePlatform;

    void present(const plat::DisplayList& list) override {
        FixturePlatform::present(list);
        ++frames;
        digest.u64(0xf7a3e);  // a frame starts
        digest.color(list.background);
        for (const plat::DrawItem& item : list.items) fold(item);
    }

    Fnv digest;
    long frames = 0;

  private:
    void fold(const plat::DrawItem& item) {
        if (const auto* i = std::get_if<plat::ImageItem>(&item.what)) {
            if (offStage(bounds(*i))) return;
            drawer(item.drawer, 1);
            picture(i->image);
            for (int v : {i->srcX, i->srcY, i->srcW, i->srcH}) digest.i64(v);
            for (double v : {i->x, i->y, i->w, i->h, i->scaleX, i->scaleY, i->angle, i->opacity,
                             i->brightness})
                digest.real(v);
            digest.color(i->tint);
        } else if (const auto* t = std::get_if<plat::TextItem>(&item.what)) {
            if (offStage(bounds(*t))) return;
            drawer(item.drawer, 2);
            picture(t->image);
            digest.i64(t->font);
            digest.text(t->text);
            for (double v : {t->x, t->y, t->spacing, t->opacity}) digest.real(v);
            digest.u64(t->glyphs.size());
            for (const plat::Glyph& g : t->glyphs) {
                for (int v : {g.srcX, g.srcY, g.srcW, g.srcH}) digest.i64(v);
                digest.real(g.x);
                digest.real(g.y);
            }
        } else if (const auto* s = std::get_if<plat::ShapeItem>(&item.what)) {
            if (offStage(bounds(*s))) return;
            drawer(item.drawer, 3);
            digest.i64(int(s->shape));
            digest.i64(s->filled);
            for (double v :
                 {s->x, s->y, s->w, s->h, s->cornerW, s->cornerH, s->strokeWidth, s->opacity})
                digest.real(v);
            digest.color(s->color);
        }
    }

    void drawer(const plat::Drawer& d, int kind) {
        digest.i64(kind);
        digest.i64(d.actorType);
        digest.text(d.script);
    }

    // A picture by what it holds, so the digest does not depend on when or where it was decoded.
    void picture(const plat::ImagePtr& image) {
        if (!image) return digest.u64(0);
        auto it = pictureDigests_.find(image.get());
        if (it == pictureDigests_.end()) {
            Fnv f;
            f.i64(image->width);
            f.i64(image->height);
            const plat::Pixels& pixels = image->pixels();
            f.bytes(pixels.data(), pixels.size());
            // The pointer is kept alive with its digest, so its address is never reused.
            it = pictureDigests_.emplace(image.get(), std::make_pair(image, f.value())).first;
        }
        digest.u64(it->second.second);
    }

    std::map<const plat::Image*, std::pair<plat::ImagePtr, std::uint64_t>> pictureDigests_;
};

std::string hex(std::uint64_t v) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

// One line per part of the run: "D<n> <frames> <digest>" up to each dump, "end ..." after.
std::vector<std::string> playAndDigest(const std::string& dataDir) {
    std::vector<app::ScriptStep> steps;
    std::string error;
    if (!app::loadScript(kPlayDir + "walkthrough.script", steps, error)) {
        ADD_FAILURE() << error;
        return {};
    }
    // As `swingmere --headless --script ... --lang en` sets the game up.
    DigestPlatform platform(SWINGMERE_ASSET_ROOT, dataDir);
    platform.language = "en";
    auto engine = registry::startGame(platform, registry::loadSettings(platform));
    if (!engine) {
        ADD_FAILURE() << "the game did not start";
        return {};
    }
    engine->seed(1);

    std::ostringstream discard;
    app::ScriptRunner runner(*engine, platform, discard);
    std::vector<std::string> lines;
    std::vector<app::ScriptStep> part;
    long framesBefore = 0;
    int dump = 0;
    auto close = [&](const std::string& name) {
        if (!runner.run(part, error)) ADD_FAILURE() << error;
        part.clear();
        lines.push_back(name + " " + std::to_string(platform.frames - framesBefore) + " " +
                        hex(platform.digest.value()));
        framesBefore = platform.frames;
        platform.digest = Fnv();
    };
    for (const app::ScriptStep& s : steps) {
        part.push_back(s);
        if (s.kind == app::ScriptStep::Kind::Dump) close("D" + std::to_string(++dump));
    }
    close("end");
    return lines;
}

// The suite name ends in "Slow": the sanitizer pass leaves the whole episode out.
TEST(WalkthroughFramesSlow, EveryFrameShowsWhatItShowedBefore) {
    testing_support::TempDir dir;
    std::vector<std::string> got = playAndDigest(dir.path());
    ASSERT_FALSE(got.empty());

    const char* write = std::getenv("SWINGMERE_WRITE_FRAME_DIGESTS");
    if (write && *write) {
        std::ofstream out(kDigestFile, std::ios::binary | std::ios::trunc);
        for (const std::string& l : got) out << l << '\n';
        ASSERT_TRUE(out.good()) << "cannot write " << kDigestFile;
        GTEST_SKIP() << "wrote " << kDigestFile;
    }

    std::vector<std::string> want;
    std::ifstream in(kDigestFile, std::ios::binary);
    for (std::string l; std::getline(in, l);)
        if (!l.empty()) want.push_back(l);
    ASSERT_FALSE(want.empty()) << "no recorded digests in " << kDigestFile;
    ASSERT_EQ(got.size(), want.size()) << "the script's dump steps changed";
    // The first part that differs says where along the episode the picture changed.
    for (size_t i = 0; i < got.size(); ++i)
        ASSERT_EQ(got[i], want[i]) << "frames up to " << want[i].substr(0, want[i].find(' '))
                                   << " show something else now";
}

}  // namespace
