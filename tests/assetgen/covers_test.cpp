// What the house hides stays hidden: every object placed behind a cover (a painting, a hatch,
// the manhole...) lies wholly under the cover's picture, as the scene data place the two, so
// that no corner or letter of it shows before the cover opens.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "generation_plan.h"
#include "resource_file.h"
#include "sprite_painter.h"
#include "support/files.h"

namespace {

using namespace assetgen;
namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kData = fs::path(SWINGMERE_SOURCE_ROOT) / "assets" / "data";

json readJson(const fs::path& path) {
    return json::parse(testing_support::readFile(path));
}

struct Hidden {
    int scene;
    const char* object;  // the actor type that lies behind
    const char* cover;   // the actor type in front of it while it is shut
};

class Covers : public ::testing::TestWithParam<Hidden> {};

TEST_P(Covers, TheCoverHidesTheObjectWhole) {
    const Hidden h = GetParam();
    const json resources = readJson(kData / "resources.json");
    const ResourceFile res = ResourceFile::parse(resources.dump());
    std::map<std::string, int> typeId, spriteOf;
    for (const json& t : resources.at("actorTypes")) {
        typeId[t.at("name")] = t.at("id");
        spriteOf[t.at("name")] = t.at("sprite");
    }
    struct Placed {
        double x = 0, y = 0;
        Canvas picture{1, 1};
    };
    Workbench bench;
    const json scene = readJson(kData / "scenes" / (std::to_string(h.scene) + ".json"));
    auto place = [&](const std::string& name) {
        Placed p;
        bool found = false;
        for (const json& a : scene.at("actors"))
            if (a.at("type") == typeId.at(name)) {
                p.x = a.value("x", 0.0);
                p.y = a.value("y", 0.0);
                found = true;
            }
        EXPECT_TRUE(found) << name << " is not placed in scene " << h.scene;
        for (const SpriteSpec& s : res.sprites)
            if (s.id == spriteOf.at(name))
                p.picture = paintAnimation(s, s.animations.front(), 0, bench.labels());
        return p;
    };
    const Placed object = place(h.object), cover = place(h.cover);

    int showing = 0;
    for (int v = 0; v < object.picture.height(); ++v)
        for (int u = 0; u < object.picture.width(); ++u) {
            if (object.picture.at(u, v).a == 0) continue;
            const int cx = int(object.x - cover.x) + u, cy = int(object.y - cover.y) + v;
            if (cover.picture.at(cx, cy).a < 255) {
                ++showing;
            }
        }
    EXPECT_EQ(showing, 0) << h.object << " shows " << showing << " pixels around " << h.cover;
}

void PrintTo(const Hidden& h, std::ostream* os) {
    *os << h.object << " behind " << h.cover;
}

INSTANTIATE_TEST_SUITE_P(
    EveryShutHidingPlace, Covers,
    ::testing::Values(
        Hidden{85, "medCAM1", "puzScrivania"}, Hidden{85, "bigliettoPORTA", "puzScrivania"},
        Hidden{85, "chiave", "sportDEI"}, Hidden{85, "Q2", "sportDEI"},
        Hidden{85, "chiaveCucina", "anteComo"}, Hidden{85, "Q1", "anteComo"},
        Hidden{89, "occhioAlce", "PUZcorr2SPORT"}, Hidden{90, "mandrake", "quadroSalaMusica"},
        Hidden{90, "piedePorco", "quadroSalaMusica"}, Hidden{90, "Q3", "sportelloSalaMusica"},
        Hidden{93, "fogliettoCucina", "portelloCucina"}, Hidden{93, "soldatino2", "tombino"}));

}  // namespace
