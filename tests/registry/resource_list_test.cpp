// The resource list: what is fetched, in which order, under which keys, and the progress it
// reports. The asset folder is empty here: the list must run the same whether or not the
// pictures exist, since it tests no fetch.
#include "registry/resource_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "platform/headless/headless_platform.h"
#include "registry/my_assets.h"
#include "tests/support/game_fixture.h"

namespace {

using registry::ResourceKind;

// Notes every fetch with the number of progress reports made before it.
class FetchRecorder : public plat::RecordingPlatform {
  public:
    using plat::RecordingPlatform::RecordingPlatform;
    struct Fetch {
        std::string path;
        size_t reportsBefore;
        bool text;
    };
    std::shared_ptr<const std::string> readImageFile(const std::string& path) override {
        fetches.push_back({path, engine ? engine->progressReports().size() : 0, false});
        return RecordingPlatform::readImageFile(path);
    }
    std::optional<std::string> readText(const std::string& path) override {
        fetches.push_back({path, engine ? engine->progressReports().size() : 0, true});
        return RecordingPlatform::readText(path);
    }
    eng::Engine* engine = nullptr;
    std::vector<Fetch> fetches;
};

class ResourceListRun : public ::testing::Test {
  protected:
    // The recorder must know the engine before the list runs, or every reportsBefore would be 0.
    // Only the resource step is run, so the reports hold its values alone and not those of the
    // scene table.
    void SetUp() override {
        platform.engine = &engine;
        registry::MyAssets assets(engine);
        assets.loadResources(engine.resourceMap());
    }
    // Index of the fetch of `path`; -1 when it was never fetched.
    int fetchIndex(const std::string& path) const {
        for (size_t i = 0; i < platform.fetches.size(); ++i)
            if (platform.fetches[i].path == path) return int(i);
        return -1;
    }
    testing_support::TempDir emptyAssets, data;
    FetchRecorder platform{emptyAssets.path(), data.path()};
    // Declared after the platform it refers to, so that it is built later and destroyed first.
    eng::Engine engine{platform};
};

const std::string kFolder = "assets/graphics/1x/";

TEST_F(ResourceListRun, MakesOneReportPerEntryRisingFrom15To41) {
    const auto& reports = engine.progressReports();
    ASSERT_EQ(reports.size(), 167u);
    struct Run {
        int firstEntry, lastEntry, progress;  // entries counted from 1
    };
    const Run runs[] = {{1, 7, 15},    {8, 13, 16},    {14, 19, 17},  {32, 38, 20},
                        {94, 100, 30}, {156, 162, 40}, {163, 167, 41}};
    for (const Run& r : runs)
        for (int k = r.firstEntry; k <= r.lastEntry; ++k)
            EXPECT_EQ(reports[k - 1], r.progress) << "after entry " << k;
    // Between the listed runs the value climbs by one every six or seven entries.
    std::map<int, int> entriesAt;
    for (size_t i = 0; i < reports.size(); ++i) {
        if (i > 0) {
            EXPECT_TRUE(reports[i] == reports[i - 1] || reports[i] == reports[i - 1] + 1) << i;
        }
        ++entriesAt[reports[i]];
    }
    EXPECT_EQ(entriesAt.size(), 27u);  // 15 to 41, every value
    for (auto [value, count] : entriesAt) {
        // The last value is exempt, as it covers just the five entries 163 to 167. The other 26
        // values share 162 entries, so six of them stand for seven entries and twenty for six.
        if (value != 41) {
            EXPECT_TRUE(count == 6 || count == 7) << value << " was reported " << count << " times";
        }
    }
}

TEST_F(ResourceListRun, FetchesFromTheOneXFolderStartingWithSprite1027) {
    // 258 sprite pictures, 35 backgrounds, 28 font files and 1 tileset; a font counts twice, once
    // as text and once as an image.
    ASSERT_EQ(platform.fetches.size(), 322u);
    EXPECT_EQ(platform.fetches.front().path, "assets/graphics/1x/sprite-1027-0.png");
    ASSERT_FALSE(platform.imagesLoaded.empty());
    EXPECT_EQ(platform.imagesLoaded.front(), "assets/graphics/1x/sprite-1027-0.png");
    EXPECT_EQ(platform.imagesLoaded.size(), 308u);  // 258 + 35 + 14 + 1
    EXPECT_EQ(platform.textsRead.size(), 14u);      // the font descriptors
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    for (const auto& f : platform.fetches) EXPECT_EQ(f.path.rfind(kFolder, 0), 0u) << f.path;
    // No file is fetched twice.
    std::set<std::string> distinct;
    for (const auto& f : platform.fetches) distinct.insert(f.path);
    EXPECT_EQ(distinct.size(), 322u);
}

TEST_F(ResourceListRun, FetchesSprite22InItsOwnOrderBeforeTheSeventhReport) {
    // The animation ids of sprite 22 in fetch order. They are not sorted: 16 follows 0 and 17
    // follows 1, so a list put in numerical order would fail.
    const std::vector<int> order = {0, 16, 1, 17, 4, 5, 12, 13, 14, 15};
    int first = fetchIndex(kFolder + "sprite-22-0.png");
    ASSERT_GE(first, 0);
    for (size_t i = 0; i < order.size(); ++i) {
        const auto& f = platform.fetches[first + i];
        EXPECT_EQ(f.path, kFolder + "sprite-22-" + std::to_string(order[i]) + ".png");
        EXPECT_EQ(f.reportsBefore, 6u) << f.path;  // sprite 22 is the seventh entry
    }
    // The seventh report (15) comes right after the tenth image, before the next entry's file.
    const auto& next = platform.fetches[first + order.size()];
    EXPECT_EQ(next.path, kFolder + "background-25-0.png");
    EXPECT_EQ(next.reportsBefore, 7u);
    EXPECT_EQ(engine.progressReports()[6], 15);
}

TEST_F(ResourceListRun, FetchesAFontsDescriptorThenItsGlyphImageWithOneReportAfterBoth) {
    int desc = fetchIndex(kFolder + "font-457.fnt");
    ASSERT_GE(desc, 0);
    const auto& d = platform.fetches[desc];
    const auto& g = platform.fetches[desc + 1];
    // The fetch right after the font belongs to the next entry. The count goes from 129 to 130
    // between the glyph image and it, which shows one report for both files rather than one each.
    const auto& after = platform.fetches[desc + 2];
    EXPECT_TRUE(d.text);
    EXPECT_EQ(g.path, kFolder + "font-457.png");
    EXPECT_FALSE(g.text);
    EXPECT_EQ(d.reportsBefore, 129u);  // font 457 is entry 130
    EXPECT_EQ(g.reportsBefore, 129u);
    EXPECT_EQ(after.reportsBefore, 130u);
}

// The asset folder is empty, so these keys show that an entry is made by asking for a file and not
// by finding it. A key is the id and, for a picture of a sprite or background, the number after
// it: sprite-22-16.png goes under 22-16.png.
TEST_F(ResourceListRun, StoresEveryFileUnderItsKeyEvenWhenTheFetchFindsNothing) {
    const eng::ResourceMap& map = engine.resourceMap();
    EXPECT_EQ(map.size(), 322u);
    for (const char* key : {"457.png", "768.png", "22-0.png", "25-0.png", "457.fnt", "22-16.png",
                            "183-75.png", "183-55.png", "224-18.png", "964-15.png", "1011-0.png"})
        EXPECT_TRUE(map.has(key)) << key;
    EXPECT_NE(map.text("457.fnt"), nullptr);  // a descriptor is stored as text
    // Keys carry no kind word, and an actor type's own id names no picture.
    for (const char* absent :
         {"sprite-22-0.png", "font-457.fnt", "182-75.png", "183-0.png", "22-2.png", "456.fnt"})
        EXPECT_FALSE(map.has(absent)) << absent;
}

// ---------------------------------------------------------------- the list itself

TEST(ResourceList, HoldsTheGamesPicturesAndFontsOnce) {
    const auto& list = registry::resourceList();
    ASSERT_EQ(list.size(), 167u);
    std::map<ResourceKind, int> entries, files;
    std::set<int> ids;
    std::set<std::string> keys;
    for (const auto& e : list) {
        ++entries[e.kind];
        ids.insert(e.id);
        // A font gives two files here and a sprite one per animation, which is why 167 entries
        // come to 322 keys.
        for (const auto& f : e.files()) {
            ++files[e.kind];
            keys.insert(f.key);
        }
    }
    // One set serves all kinds, so a background may not share an id with a sprite; keys hold no
    // kind, and a shared id could make two files collide.
    EXPECT_EQ(ids.size(), 167u);
    EXPECT_EQ(keys.size(), 322u);
    EXPECT_EQ(entries[ResourceKind::Sprite], 117);
    EXPECT_EQ(entries[ResourceKind::Background], 35);
    EXPECT_EQ(entries[ResourceKind::Font], 14);
    EXPECT_EQ(entries[ResourceKind::Tileset], 1);
    EXPECT_EQ(files[ResourceKind::Sprite], 258);
    EXPECT_EQ(files[ResourceKind::Background], 35);
    EXPECT_EQ(files[ResourceKind::Font], 28);
    EXPECT_EQ(files[ResourceKind::Tileset], 1);
}

// An id counts by its remainder after division by 512: 1027 gives 3, 523 gives 11 and 22 stays 22,
// which is why sprite 1027 leads. Ids 512 apart share a remainder; the loop lets them stand in
// either order.
TEST(ResourceList, GoesByIdModulo512WithTheKnownTies) {
    const auto& list = registry::resourceList();
    ASSERT_EQ(list.size(), 167u);
    for (size_t i = 1; i < list.size(); ++i)
        EXPECT_LE(list[i - 1].id % 512, list[i].id % 512) << "entries " << i << " and " << i + 1;

    struct Place {
        int entry;  // from 1
        ResourceKind kind;
        int id;
    };
    const Place places[] = {
        {1, ResourceKind::Sprite, 1027},    {2, ResourceKind::Sprite, 1029},
        {3, ResourceKind::Sprite, 1031},    {4, ResourceKind::Background, 523},
        {5, ResourceKind::Background, 526}, {6, ResourceKind::Background, 533},
        {7, ResourceKind::Sprite, 22},      {8, ResourceKind::Background, 25},
        {22, ResourceKind::Font, 609},      {24, ResourceKind::Font, 612},
        {25, ResourceKind::Font, 613},      {26, ResourceKind::Font, 615},
        {28, ResourceKind::Font, 628},      {29, ResourceKind::Font, 629},
        {30, ResourceKind::Font, 630},      {31, ResourceKind::Font, 631},
        {32, ResourceKind::Font, 632},      {38, ResourceKind::Font, 658},
        {39, ResourceKind::Font, 659},      {48, ResourceKind::Tileset, 768},
        {130, ResourceKind::Font, 457},     {159, ResourceKind::Font, 502},
        {162, ResourceKind::Font, 505},
    };
    for (const Place& p : places) {
        EXPECT_EQ(list[p.entry - 1].id, p.id) << "entry " << p.entry;
        EXPECT_EQ(list[p.entry - 1].kind, p.kind) << "entry " << p.entry;
    }
    // Exactly the listed fonts: no other entry is a font.
    int fonts = 0;
    // A true comparison adds 1. The table above names 14 fonts, so this total leaves room for no
    // further one.
    for (const auto& e : list) fonts += e.kind == ResourceKind::Font;
    EXPECT_EQ(fonts, 14);
}

// The resource data must describe every sprite with exactly the animations the list fetches,
// in the same order, or actors would ask for keys that were never stored.
TEST(ResourceList, MatchesTheResourceData) {
    std::ifstream in(std::filesystem::path(SWINGMERE_SOURCE_ROOT) / "assets/data/resources.json");
    ASSERT_TRUE(in) << "assets/data/resources.json is missing";
    // Malformed JSON throws here, and at() throws on a missing field, so either one fails the
    // test.
    nlohmann::json data = nlohmann::json::parse(in);

    std::map<int, std::vector<int>> sprites;
    for (const auto& s : data.at("sprites")) {
        // The index creates the entry even if the sprite turns out to have no animations, so it
        // still counts in the size check at the end.
        std::vector<int>& anims = sprites[s.at("id").get<int>()];
        for (const auto& a : s.at("animations")) anims.push_back(a.at("id").get<int>());
    }
    std::set<int> backgrounds, fonts, tilesets;
    for (const auto& b : data.at("backgrounds")) backgrounds.insert(b.at("id").get<int>());
    for (const auto& f : data.at("fonts")) fonts.insert(f.at("id").get<int>());
    for (const auto& t : data.at("tilesets")) tilesets.insert(t.at("id").get<int>());

    size_t listedSprites = 0, listedBackgrounds = 0, listedFonts = 0, listedTilesets = 0;
    for (const auto& e : registry::resourceList()) {
        switch (e.kind) {
            case ResourceKind::Sprite:
                ++listedSprites;
                // Must stop before the index below: looking up an unknown id would insert an empty
                // list and upset the count of sprites.
                ASSERT_TRUE(sprites.count(e.id))
                    << "sprite " << e.id << " is not in the resource data";
                EXPECT_EQ(sprites[e.id], e.animations) << "sprite " << e.id;
                break;
            case ResourceKind::Background:
                ++listedBackgrounds;
                EXPECT_TRUE(backgrounds.count(e.id)) << "background " << e.id;
                break;
            case ResourceKind::Font:
                ++listedFonts;
                EXPECT_TRUE(fonts.count(e.id)) << "font " << e.id;
                break;
            case ResourceKind::Tileset:
                ++listedTilesets;
                EXPECT_TRUE(tilesets.count(e.id)) << "tileset " << e.id;
                break;
        }
    }
    // The loop shows that what is listed is in the data. As the listed ids are distinct, equal
    // counts show the reverse: the data has no sprite, font or other resource that the list leaves
    // out.
    EXPECT_EQ(sprites.size(), listedSprites);
    EXPECT_EQ(backgrounds.size(), listedBackgrounds);
    EXPECT_EQ(fonts.size(), listedFonts);
    EXPECT_EQ(tilesets.size(), listedTilesets);
}

}  // namespace
