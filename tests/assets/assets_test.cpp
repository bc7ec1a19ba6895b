// The generated assets and the resource data: every file the resource list fetches exists with
// its exact name and the size the data give, every animation name the scripts ask for is in
// the data, fonts carry the characters of our texts, and absent sounds stay absent.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/drawn_in_code.h"
#include "support/files.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Two trees are compared throughout: kBuild holds the generated files, kSource the data and texts
// they are checked against. Both macros have to be defined by the build, because nothing here
// gives them a fallback.
const fs::path kBuild = SWINGMERE_ASSET_ROOT;
const fs::path kSource = SWINGMERE_SOURCE_ROOT;
// Built from kBuild, so it has to stay below it: namespace-scope objects in one file are
// initialised in the order they are written.
const fs::path kGraphics = kBuild / "assets/graphics/1x";

using testing_support::readFile;

// Parses the resource data on the first call and keeps it for the whole run, so the pointers that
// findById and findAnimation return into it stay valid in every test. The data come from the
// source tree; MirrorPicturesAndTheDataCopy checks that the copy in the build tree is the same,
// byte for byte.
const json& resources() {
    static const json doc = json::parse(readFile(kSource / "assets/data/resources.json"));
    return doc;
}

// Scans a section from the front and returns the first entry with the id, or null when there is
// none. A section missing from the document is not a null result: at() throws, and the running
// test fails with that exception.
const json* findById(const char* section, int id) {
    for (const auto& e : resources().at(section))
        if (e.at("id").get<int>() == id) return &e;
    return nullptr;
}

// Null means either that the sprite is unknown or that it has no animation of that name, so one
// null check in a test covers both. The comparison is exact, including case and spaces.
const json* findAnimation(int sprite, const std::string& name) {
    const json* s = findById("sprites", sprite);
    if (!s) return nullptr;
    for (const auto& a : s->at("animations"))
        if (a.at("name").get<std::string>() == name) return &a;
    return nullptr;
}

struct PngSize {
    std::uint32_t width = 0, height = 0;
};

// The size from the IHDR chunk, if the file starts like a PNG.
std::optional<PngSize> pngSize(const fs::path& p) {
    std::string b = readFile(p);
    // The first byte is above 0x7F and line-end bytes follow, so the signature is compared as raw
    // bytes with its length given, not as text.
    static const std::string signature("\x89PNG\r\n\x1a\n", 8);
    // 24 bytes are the least that hold both sizes: 8 of signature, 4 of chunk length, 4 of chunk
    // type at offset 12, then width at 16 and height at 20. The size check comes first, so the
    // reads below cannot run past the end.
    if (b.size() < 24 || b.compare(0, 8, signature) != 0 || b.compare(12, 4, "IHDR") != 0)
        return std::nullopt;
    // PNG stores its numbers with the highest byte first. Each char becomes an unsigned byte
    // before widening; otherwise a byte of 0x80 or more could be sign-extended and fill the upper
    // bits. Bytes 00 00 03 20 give 3 * 256 + 32 = 800.
    auto be32 = [&](std::size_t at) {
        return std::uint32_t(std::uint8_t(b[at])) << 24 |
               std::uint32_t(std::uint8_t(b[at + 1])) << 16 |
               std::uint32_t(std::uint8_t(b[at + 2])) << 8 | std::uint32_t(std::uint8_t(b[at + 3]));
    };
    return PngSize{be32(16), be32(20)};
}

// ---- the resource list: 117 sprites with their image counts and animation ids in fetch order

const std::vector<int> kSpriteIds = {
    22,   63,   65,   67,   71,   73,   75,   183,  186,  224,  315,  343, 372, 374,  424,
    426,  428,  430,  432,  434,  436,  438,  441,  445,  447,  449,  451, 453, 455,  460,
    479,  494,  496,  500,  510,  556,  581,  611,  617,  634,  643,  645, 675, 683,  699,
    767,  843,  853,  878,  883,  886,  888,  890,  892,  894,  896,  898, 900, 903,  905,
    907,  909,  912,  914,  916,  918,  920,  923,  925,  928,  930,  932, 934, 936,  938,
    940,  942,  944,  946,  949,  951,  953,  955,  957,  959,  962,  964, 967, 969,  971,
    973,  975,  977,  979,  981,  983,  985,  987,  989,  991,  993,  995, 997, 1000, 1002,
    1004, 1006, 1008, 1010, 1013, 1015, 1017, 1019, 1023, 1027, 1029, 1031};

// Holds only the sprites with more than one image; a sprite not listed counts as one. The 33
// entries add up to 174, and the other 84 of the 117 sprites add one each, which gives the 258
// images that the first test expects.
const std::map<int, int> kImageCounts = {
    {22, 10}, {183, 28}, {224, 16}, {432, 2},  {438, 8},  {451, 2}, {460, 8}, {556, 4}, {634, 2},
    {683, 3}, {886, 2},  {888, 2},  {890, 2},  {898, 6},  {900, 6}, {912, 3}, {918, 4}, {920, 5},
    {923, 4}, {925, 12}, {942, 2},  {944, 12}, {946, 3},  {949, 3}, {953, 2}, {964, 3}, {979, 2},
    {987, 4}, {989, 2},  {993, 5},  {995, 3},  {1023, 2}, {1031, 2}};

// Gives a sprite's animation ids in the order the data must list them. Four sprites have ids with
// gaps or out of order and are spelled out; the rest count up from 0.
std::vector<int> expectedAnimationIds(int sprite) {
    if (sprite == 22) return {0, 16, 1, 17, 4, 5, 12, 13, 14, 15};
    if (sprite == 183) {
        std::vector<int> ids;
        // 75 to 96 are 22 ids, and the six added after them make 28. The order is part of the
        // expectation, so the lower ids have to stay behind the higher ones.
        for (int i = 75; i <= 96; ++i) ids.push_back(i);
        for (int i : {41, 43, 45, 48, 54, 55}) ids.push_back(i);
        return ids;
    }
    if (sprite == 224) {
        std::vector<int> ids = {0};
        for (int i = 4; i <= 18; ++i) ids.push_back(i);
        return ids;
    }
    if (sprite == 964) return {0, 10, 15};
    // Sprites that reach this point have ids without gaps: sprite 556 with a count of 4 gives 0,
    // 1, 2, 3, and a sprite missing from the map gives just 0.
    auto it = kImageCounts.find(sprite);
    std::vector<int> ids;
    for (int i = 0; i < (it == kImageCounts.end() ? 1 : it->second); ++i) ids.push_back(i);
    return ids;
}

// Each id stands for one file, "background-<id>-0.png", and for one entry in the data. The 35 ids
// count towards the 322 files expected in the graphics folder.
const std::vector<int> kBackgroundIds = {25,  59,  204, 392, 403, 439, 508, 511, 523, 526, 533, 544,
                                         571, 592, 602, 646, 647, 769, 774, 781, 786, 809, 818, 835,
                                         881, 884, 901, 910, 921, 926, 947, 960, 965, 998, 1011};
// Each font is a pair of files, a .fnt descriptor and a .png with the glyphs, so these 14 ids
// stand for 28 files.
const std::vector<int> kFontIds = {457, 502, 505, 609, 612, 613, 615,
                                   628, 629, 630, 631, 632, 658, 659};
// Sound effects only, looked for in assets/sfx. The music, 1021, lies in another folder and is
// checked by itself.
const std::vector<int> kSfxIds = {68,  69,  184, 379, 380, 381, 385, 386, 467, 480,  638,  639, 656,
                                  736, 746, 757, 858, 862, 863, 864, 871, 876, 1020, 1024, 1025};
// These ids must have neither a file in either sound folder nor an entry in the data. Giving one
// of them a sound means moving its id to kSfxIds.
const std::vector<int> kSoundsWithoutFile = {408, 473, 543, 637, 640, 743, 859, 860};

// The sprites may stand in any order in the data, but the animations inside a sprite may not:
// their ids are compared in document order.
TEST(ResourceData, HasExactlyTheListedSpritesWithTheirAnimationIdsInFetchOrder) {
    std::vector<int> ids;
    for (const auto& s : resources().at("sprites")) ids.push_back(s.at("id").get<int>());
    // Only the ids from the data are sorted, so kSpriteIds itself has to be kept in ascending
    // order. A duplicate id stays in the vector and makes the comparison fail.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, kSpriteIds);
    int images = 0;
    for (int sprite : kSpriteIds) {
        const json* s = findById("sprites", sprite);
        ASSERT_NE(s, nullptr) << sprite;
        std::vector<int> got;
        for (const auto& a : s->at("animations")) got.push_back(a.at("id").get<int>());
        EXPECT_EQ(got, expectedAnimationIds(sprite)) << "sprite " << sprite;
        images += int(got.size());
    }
    EXPECT_EQ(images, 258);
}

// A type and its picture are tied by number: type 21 draws with sprite 22. As ids are unique by
// the next test, 117 types that each have their sprite among the 117 known ones use every sprite
// exactly once.
TEST(ResourceData, EveryActorTypeDrawsWithTheSpriteOneAbove) {
    std::set<int> sprites(kSpriteIds.begin(), kSpriteIds.end());
    std::set<std::string> names;
    int count = 0;
    for (const auto& t : resources().at("actorTypes")) {
        int id = t.at("id").get<int>();
        // The "sprite" field may be left out, since the default is already id + 1. If it is
        // present, it has to say the same.
        EXPECT_EQ(t.value("sprite", id + 1), id + 1) << id;
        EXPECT_TRUE(sprites.count(id + 1)) << "type " << id << " has no sprite";
        // insert() reports false in its second part when the name is already in the set, so this
        // finds two types sharing a name.
        EXPECT_TRUE(names.insert(t.at("name").get<std::string>()).second)
            << "name of " << id << " used twice";
        ++count;
    }
    EXPECT_EQ(count, 117);
}

// All kinds share one range of ids, so a new resource needs a number that no other section uses.
TEST(ResourceData, IdsAreUniqueAcrossAllKinds) {
    // A multiset keeps duplicates, so its size is the number of entries. The set built from it
    // below drops them, and the two sizes agree only if no id occurs twice.
    std::multiset<int> ids;
    for (const char* section :
         {"actorTypes", "sprites", "backgrounds", "fonts", "tilesets", "sounds"})
        for (const auto& e : resources().at(section)) ids.insert(e.at("id").get<int>());
    // The lists in this file account for the total: 117 types, 117 sprites, 35 backgrounds, 14
    // fonts, 25 effects and one piece of music make 309, and the tileset 768 makes 310. A resource
    // added to the data has to be counted here too.
    EXPECT_EQ(ids.size(), 310u);
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), ids.size());
    EXPECT_EQ(findById("fonts", 456), nullptr);
    // Five of these seven ids have to turn up in "spritelessTypes" below, a section that the count
    // above does not include. 680 and 694 are only required to be absent from the actor types.
    for (int absent : {369, 375, 728, 730, 732, 680, 694})
        EXPECT_EQ(findById("actorTypes", absent), nullptr) << absent;
    // Scripts create these, but they have no sprite: they stand apart from the resources.
    for (int spriteless : {369, 375, 728, 730, 732}) {
        const json* t = findById("spritelessTypes", spriteless);
        ASSERT_NE(t, nullptr) << spriteless;
        EXPECT_FALSE(t->contains("sprite")) << spriteless;
    }
}

// Type names that are also objMap keys, item keys or link-table rows are spelled exactly.
TEST(ResourceData, ActorTypeNamesAreExact) {
    // The spellings are the expected values, not text to be tidied: 555 "scrivania" and 682
    // "scivania" are two separate types one letter apart. Types not in this table, such as 427,
    // have no name check here.
    const std::map<int, std::string> names = {{21, "porta"},
                                              {62, "invSX"},
                                              {64, "invDX"},
                                              {66, "newgame"},
                                              {70, "DX"},
                                              {72, "SX"},
                                              {74, "BACK"},
                                              {182, "invSlot"},
                                              {185, "pointer"},
                                              {223, "closeUpPOP"},
                                              {314, "shotOverlay"},
                                              {342, "mirrorBurst"},
                                              {423, "appStore"},
                                              {425, "cross1"},
                                              {429, "likeUS"},
                                              {431, "sponsor"},
                                              {433, "twitter"},
                                              {435, "credit"},
                                              {437, "buttonL"},
                                              {444, "siteLabelButton"},
                                              {446, "inGameQV"},
                                              {448, "WalkT"},
                                              {450, "musicONoff"},
                                              {452, "menuBack"},
                                              {454, "cross2"},
                                              {459, "linguaQ"},
                                              {478, "QVsplash"},
                                              {493, "qvCredit"},
                                              {495, "musicCredit"},
                                              {499, "optionsButton"},
                                              {509, "confirmPanel"},
                                              {555, "scrivania"},
                                              {580, "cassettoPOP"},
                                              {610, "goINtroCornice"},
                                              {642, "cross3"},
                                              {644, "pellovinSTbutton"},
                                              {674, "drawerCodePOP"},
                                              {682, "scivania"},
                                              {698, "chiave"},
                                              {842, "retornelSTbutton"},
                                              {885, "puzScrivania"},
                                              {887, "sportDEI"},
                                              {889, "anteComo"},
                                              {891, "carteDeiFine"},
                                              {893, "baseRotelle"},
                                              {895, "rotelle"},
                                              {899, "carteDei"},
                                              {902, "soldatino"},
                                              {906, "chiaveNasc"},
                                              {908, "occhioAlce"},
                                              {911, "alce"},
                                              {913, "sportCamino"},
                                              {915, "quadroSalaMusica"},
                                              {917, "medagliaCamino"},
                                              {919, "sportelloSalaMusica"},
                                              {922, "medCaminoBIG"},
                                              {924, "cubecode"},
                                              {927, "portelloCucina"},
                                              {929, "tombino"},
                                              {931, "coltelloCucina"},
                                              {933, "soldatino2"},
                                              {935, "fogliettoCucina"},
                                              {939, "banchetto"},
                                              {941, "tollard"},
                                              {943, "tasselliCoridoio2"},
                                              {945, "tictac"},
                                              {948, "gancio"},
                                              {950, "pannelloSpecchio"},
                                              {952, "specchio"},
                                              {954, "med1"},
                                              {958, "sangueCantina"},
                                              {961, "mazzoCarte"},
                                              {963, "carte"},
                                              {966, "tollardSTbutton"},
                                              {968, "medCAM1"},
                                              {970, "bigliettoPORTA"},
                                              {972, "chiaveCucina"},
                                              {974, "mandrake"},
                                              {976, "piedePorco"},
                                              {978, "PUZcorr2SPORT"},
                                              {980, "chiavetta"},
                                              {982, "tastoSpecchio"},
                                              {984, "mirrorShard"},
                                              {986, "mandragore"},
                                              {988, "armadioDOT"},
                                              {990, "armadioAP"},
                                              {992, "quadroCUBI"},
                                              {994, "QuadroUfficio"},
                                              {996, "scarared"},
                                              {1001, "Q1"},
                                              {1003, "Q2"},
                                              {1005, "Q3"},
                                              {1007, "sportSpecchio"},
                                              {1009, "Q4"},
                                              {1012, "fondatoreIntro"},
                                              {1014, "introEDITtollard"},
                                              {1016, "bullet"},
                                              {1018, "specchioFIN"},
                                              {1022, "ombraTastoPiano"},
                                              {1026, "bloodDrop"},
                                              {1028, "padre"},
                                              {1030, "bulletShard"}};
    for (const auto& [id, name] : names) {
        const json* t = findById("actorTypes", id);
        ASSERT_NE(t, nullptr) << id;
        EXPECT_EQ(t->at("name").get<std::string>(), name) << "type " << id;
    }
}

// Every animation name that a script asks for, by sprite.
TEST(ResourceData, HoldsEveryAnimationNameTheScriptsAskFor) {
    // Lists what is asked for, not all that exists: sprite 460 has eight images but only five
    // names here, and sprite 183 has 28 images for 24 names. A name added to the data needs no
    // entry; a name newly used by a script does.
    const std::map<int, std::vector<std::string>> asked = {
        {22, {"1c", "1a", "4c", "4a"}},
        {183,
         {"bigliettoPORTA",
          "seqPiano",
          "fogliettoCucina",
          "indizioDEI",
          "chiave",
          "chiaveCucina",
          "chiaveNasc",
          "chiavetta",
          "coltelloCucina",
          "scarared",
          "mandrake",
          "med1",
          "med2",
          "medCAM1",
          "medCAM2",
          "occhioAlce",
          "Q1",
          "Q2",
          "Q3",
          "Q4",
          "soldatino",
          "soldatino2",
          "piedePorco",
          "mazzoCarte"}},
        {224,
         {"bigliettoPORTA", "fogliettoCucina", "indizioDEI", "seqPiano", "mandrake",
          "QuadroUfficio", "fogliopath", "bigliettoScudo", "foglioswitch", "indizioOcchi", "lista",
          "quadroFounder", "cartellaCella"}},
        {438, {"IT", "EN", "ES", "FR", "RU", "DE", "PT", "KO"}},
        {451, {"true", "false"}},
        {460, {"IT", "EN", "ES", "FR", "RU"}},
        {556, {"4", "3", "2", "1"}},
        {683, {"2", "1", "0"}},
        {886, {"Animation 0", "Animation 1"}},
        {888, {"Animation 0", "Animation 1"}},
        {890, {"Animation 0", "Animation 1"}},
        {900, {"1", "2", "3", "4", "5", "6"}},
        {912, {"2", "1", "0"}},
        {918, {"3", "2", "1", "0"}},
        {920, {"4", "3", "2", "1", "0"}},
        {923, {"3", "2", "1", "0"}},
        {925, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}},
        {942, {"Animation 0", "Animation 1"}},
        {944,
         {"Animation 0", "Animation 1", "Animation 2", "Animation 3", "Animation 4", "Animation 5",
          "Animation 6", "Animation 7", "Animation 8", "Animation 9", "Animation 10",
          "Animation 11"}},
        {946, {"v", "p", "c"}},
        {949, {"3", "2", "1"}},
        {953, {"2", "1"}},
        {964, {"Animation 0", "Animation 10", "Animation 15"}},
        {979, {"Animation 0", "Animation 1"}},
        {987, {"1", "2", "3", "4"}},
        {989, {"do", "up"}},
        {993, {"4", "3", "2", "1", "0"}},
        {995, {"2", "1", "0"}},
        {1023, {"Animation 0", "Animation 1"}},
    };
    // EXPECT rather than ASSERT lets the loops run on, so one run reports every missing name.
    for (const auto& [sprite, names] : asked)
        for (const auto& name : names)
            EXPECT_NE(findAnimation(sprite, name), nullptr) << sprite << " \"" << name << "\"";
}

// Where scripts say "Animation N", N is the animation id.
TEST(ResourceData, AnimationNNamesCarryTheirId) {
    // These eight sprites alone are bound to this rule. In others the name and the id differ: the
    // first animation of sprite 683 has id 0 and the name "2".
    for (int sprite : {886, 888, 890, 942, 944, 964, 979, 1023}) {
        for (const auto& a : findById("sprites", sprite)->at("animations")) {
            std::string name = a.at("name").get<std::string>();
            EXPECT_EQ(name, "Animation " + std::to_string(a.at("id").get<int>())) << sprite;
        }
    }
}

// The first animation is the look an actor is created with.
TEST(ResourceData, DefaultLooks) {
    // What counts is the position in the data, not the id or the name, so reordering a sprite's
    // animations changes how its actor first appears even when every name is still there.
    const std::map<int, std::string> first = {
        {22, "1c"},           {683, "2"},           {886, "Animation 0"}, {888, "Animation 0"},
        {890, "Animation 0"}, {979, "Animation 0"}, {942, "Animation 0"}, {964, "Animation 0"}};
    for (const auto& [sprite, name] : first)
        EXPECT_EQ(findById("sprites", sprite)->at("animations").at(0).at("name").get<std::string>(),
                  name)
            << sprite;
    // The desk's look "3" is left out: three images, four names asked for.
    EXPECT_EQ(findAnimation(683, "3"), nullptr);
}

TEST(ResourceData, GroupsAndTypeBehaviours) {
    // The group is read with at(), which throws when the field is missing, so each type listed
    // here has to state its group explicitly.
    const std::map<int, int> groups = {
        {70, 5},  {72, 5},   {74, 5},   {446, 7},  {448, 7},  {450, 7}, {452, 7},
        {66, 8},  {435, 8},  {437, 8},  {966, 8},  {958, 3},  {948, 2}, {950, 2},
        {952, 2}, {1007, 2}, {182, -1}, {185, -1}, {499, -1}, {62, -1}, {64, -1}};
    for (const auto& [id, group] : groups)
        EXPECT_EQ(findById("actorTypes", id)->at("group").get<int>(), group) << id;
    // The lists are compared in order, so for 682 "scrivaTollardB" must come before "cassettoB".
    // An empty list here still needs the field in the data, as an empty array, because at() throws
    // if it is left out.
    const std::map<int, std::vector<std::string>> behaviours = {
        {182, {"INVpicsB"}},
        {499, {"optionsB"}},
        {509, {"confirmB"}},
        {994, {"POPupOpenB"}},
        {941, {"tollardB"}},
        {682, {"scrivaTollardB", "cassettoB"}},
        {21, {}},
        {988, {}}};
    for (const auto& [id, list] : behaviours)
        EXPECT_EQ(findById("actorTypes", id)->at("behaviours").get<std::vector<std::string>>(),
                  list)
            << id;
}

TEST(ResourceData, PhysicsBodies) {
    // Applies the defaults: a type without "physics", or with "physics" but no "body", counts as
    // kinematic. Static scenery therefore needs no entry to pass the last check of this test.
    auto body = [](int id) {
        const json* t = findById("actorTypes", id);
        return t->contains("physics") ? t->at("physics").value("body", "kinematic")
                                      : std::string("kinematic");
    };
    // Needs a "physics" object, since at() throws without one. Gravity counts as on unless the
    // data turn it off, so 1026 and 984 may omit the field, while 1016, 1028 and 980 have to say
    // false.
    auto gravity = [](int id) {
        return findById("actorTypes", id)->at("physics").value("gravity", true);
    };
    // Everything that takes an impulse or swings on a pin is dynamic.
    for (int id : {980, 1016, 1030, 1028, 1026, 984}) EXPECT_EQ(body(id), "dynamic") << id;
    // The bullets and the father must not fall; the small key starts without gravity.
    for (int id : {1016, 1028, 980}) EXPECT_FALSE(gravity(id)) << id;
    for (int id : {1026, 984}) EXPECT_TRUE(gravity(id)) << id;
    for (int id : {958, 948, 927, 929, 21, 941, 885, 1018}) EXPECT_EQ(body(id), "kinematic") << id;
}

// Sizes the positions and press areas of the scenes need.
TEST(ResourceData, PictureSizes) {
    // The size of a single frame in pixels, as the data give it. The picture file can be wider,
    // because it holds all the frames side by side.
    struct Size {
        int sprite;
        std::string anim;
        int w, h;
    };
    const std::vector<Size> sizes = {{224, "bigliettoPORTA", 532, 404},
                                     {183, "chiave", 100, 100},
                                     {500, "Animation 0", 37, 42},
                                     {75, "Animation 0", 260, 22},
                                     {959, "Animation 0", 150, 40},
                                     {1027, "Animation 0", 6, 10},
                                     {510, "Animation 0", 350, 280},
                                     {890, "Animation 1", 238, 115},
                                     {460, "IT", 121, 89},
                                     {315, "Animation 0", 800, 480},
                                     {343, "Animation 0", 800, 480},
                                     {1019, "Animation 0", 158, 146}};
    for (const auto& s : sizes) {
        const json* a = findAnimation(s.sprite, s.anim);
        // Both size checks read through the pointer, so a missing animation has to end the test
        // here.
        ASSERT_NE(a, nullptr) << s.sprite << " " << s.anim;
        EXPECT_EQ(a->at("width").get<int>(), s.w) << s.sprite;
        EXPECT_EQ(a->at("height").get<int>(), s.h) << s.sprite;
    }
    // The small key's pin, 33 px above its centre, lies on the picture.
    EXPECT_GE(findAnimation(981, "Animation 0")->at("height").get<int>() / 2, 33);
    // The hall's office door at x 50 keeps its hit area right of the options box (x < 68).
    for (const auto& a : findById("sprites", 22)->at("animations")) {
        ASSERT_TRUE(a.contains("shape"));
        // The first value of the shape is the left edge relative to the door's position, so it has
        // to be at least 18: 50 + 18 = 68, the first x outside the options box. This holds for all
        // ten looks of the sprite, so the area stays clear whichever one is shown.
        EXPECT_GE(50 + a.at("shape").at(0).get<int>(), 68);
    }
}

// ---- generated files

TEST(GeneratedFiles, EverySpriteAnimationIsAPngOfItsSize) {
    // Walks the data rather than the id lists above, so the file name and the expected size come
    // from the same entry.
    for (const auto& s : resources().at("sprites")) {
        int sprite = s.at("id").get<int>();
        for (const auto& a : s.at("animations")) {
            fs::path p = kGraphics / ("sprite-" + std::to_string(sprite) + "-" +
                                      std::to_string(a.at("id").get<int>()) + ".png");
            auto size = pngSize(p);
            ASSERT_TRUE(size) << p << " missing or not a PNG";
            // The frames of an animation lie next to each other in one row, so only the width
            // grows with their number: 3 frames of 37 x 42 need a picture of 111 x 42. Without a
            // "frames" field it is one frame.
            EXPECT_EQ(size->width, std::uint32_t(a.at("width").get<int>() * a.value("frames", 1)))
                << p;
            EXPECT_EQ(size->height, std::uint32_t(a.at("height").get<int>())) << p;
        }
    }
}

TEST(GeneratedFiles, BackgroundsAndTileset) {
    for (int id : kBackgroundIds) {
        fs::path p = kGraphics / ("background-" + std::to_string(id) + "-0.png");
        auto size = pngSize(p);
        ASSERT_TRUE(size) << p;
        const json* b = findById("backgrounds", id);
        ASSERT_NE(b, nullptr) << id;
        // A background without its own size counts as 800 x 480, so only those of another size
        // need the fields in the data.
        EXPECT_EQ(size->width, std::uint32_t(b->value("width", 800))) << p;
        EXPECT_EQ(size->height, std::uint32_t(b->value("height", 480))) << p;
    }
    auto tiles = pngSize(kGraphics / "tileset-768.png");
    ASSERT_TRUE(tiles);
    EXPECT_EQ(tiles->width, std::uint32_t(findById("tilesets", 768)->at("width").get<int>()));
}

// The whole list: 322 files, nothing else of the generator's naming.
TEST(GeneratedFiles, TheGraphicsFolderHoldsExactlyTheListedFiles) {
    // Builds the names from the id lists in this file, not from the data, so a file can only be
    // added or dropped by changing the lists as well.
    std::set<std::string> expected;
    for (int sprite : kSpriteIds)
        for (int anim : expectedAnimationIds(sprite))
            expected.insert("sprite-" + std::to_string(sprite) + "-" + std::to_string(anim) +
                            ".png");
    for (int id : kBackgroundIds) expected.insert("background-" + std::to_string(id) + "-0.png");
    for (int id : kFontIds) {
        expected.insert("font-" + std::to_string(id) + ".fnt");
        expected.insert("font-" + std::to_string(id) + ".png");
    }
    expected.insert("tileset-768.png");
    // Checks the lists before the folder: 258 sprite images, 35 backgrounds, 2 * 14 font files and
    // the tileset make 322. An id left out or entered twice in a list shows up here, apart from
    // any fault in the folder.
    ASSERT_EQ(expected.size(), 322u);
    std::set<std::string> found;
    for (const auto& e : fs::directory_iterator(kGraphics))
        found.insert(e.path().filename().string());
    // Comparing whole sets catches both directions, a listed file that is missing and a leftover
    // file that no list names.
    EXPECT_EQ(found, expected);
}

// The parts of a .fnt descriptor that the font tests need: the line measures, the size of the
// glyph image, and for each code point its rectangle in that image with its offsets and advance.
struct Font {
    int lineHeight = 0, base = 0, scaleW = 0, scaleH = 0;
    struct Glyph {
        int x, y, w, h, xoffset, yoffset, xadvance;
    };
    std::map<char32_t, Glyph> glyphs;
};

// Reads one "key=number" pair from a descriptor line. The space before the key and the equals sign
// after it make the match exact, so "x" does not find "xoffset".
int field(const std::string& line, const std::string& key) {
    auto at = line.find(" " + key + "=");
    // A number no real field would have, so that a missing value shows: a glyph without x or y
    // fails the check that it lies inside its image, and a missing line height fails the check for
    // being positive.
    if (at == std::string::npos) return -99999;
    // The 2 skips the space and the equals sign. In "char id=65 x=10" the match for "x" starts at
    // 10, so the number is read from 10 + 1 + 2 = 13; stoi stops at the next space.
    return std::stoi(line.substr(at + key.size() + 2));
}

// Reads the text form of a descriptor and ignores the lines it does not know. If there is no
// "common" line the measures stay 0, and without "char" lines the glyph map stays empty; the tests
// check for both.
Font loadFont(int id) {
    Font f;
    std::istringstream in(readFile(kGraphics / ("font-" + std::to_string(id) + ".fnt")));
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("common ", 0) == 0) {
            f.lineHeight = field(line, "lineHeight");
            f.base = field(line, "base");
            f.scaleW = field(line, "scaleW");
            f.scaleH = field(line, "scaleH");
        } else if (line.rfind("char ", 0) == 0) {
            // Prefixes are matched with their trailing space, so a "chars count=..." line is not
            // taken for a glyph. If a code point occurs twice, the later line wins.
            f.glyphs[char32_t(field(line, "id"))] = {field(line, "x"),       field(line, "y"),
                                                     field(line, "width"),   field(line, "height"),
                                                     field(line, "xoffset"), field(line, "yoffset"),
                                                     field(line, "xadvance")};
        }
    }
    return f;
}

TEST(GeneratedFiles, FontDescriptorsMatchTheirGlyphImages) {
    for (int id : kFontIds) {
        Font f = loadFont(id);
        auto image = pngSize(kGraphics / ("font-" + std::to_string(id) + ".png"));
        ASSERT_TRUE(image) << id;
        EXPECT_GT(f.lineHeight, 0) << id;
        EXPECT_GT(f.base, 0) << id;
        EXPECT_LE(f.base, f.lineHeight) << id;
        EXPECT_EQ(std::uint32_t(f.scaleW), image->width) << id;
        EXPECT_EQ(std::uint32_t(f.scaleH), image->height) << id;
        for (const auto& [cp, g] : f.glyphs) {
            // A glyph may touch the right or lower edge of the image but not cross it: in an image
            // 256 wide, x 240 with width 16 still passes.
            EXPECT_TRUE(g.x >= 0 && g.y >= 0 && g.x + g.w <= f.scaleW && g.y + g.h <= f.scaleH)
                << "font " << id << " glyph " << std::uint32_t(cp) << " outside its image";
        }
        // The printable ASCII characters from space to tilde, 95 in all, are required of every
        // font, whatever texts it is used for.
        for (char32_t c = 0x20; c <= 0x7E; ++c)
            EXPECT_TRUE(f.glyphs.count(c)) << "font " << id << " lacks " << char(c);
        // The byte-order mark draws nothing and takes no room.
        ASSERT_TRUE(f.glyphs.count(0xFEFF)) << id;
        // operator[] would insert an empty glyph, whose zeros would pass these two checks, if the
        // character were missing. The ASSERT before it rules that out.
        EXPECT_EQ(f.glyphs[0xFEFF].xadvance, 0);
        EXPECT_EQ(f.glyphs[0xFEFF].w, 0);
    }
}

TEST(GeneratedFiles, FontSizesFitTheirRoles) {
    // Only upper limits are checked here; a descriptor that gave no line height would pass with 0.
    // FontDescriptorsMatchTheirGlyphImages covers that by requiring a positive one.
    EXPECT_LE(loadFont(632).lineHeight, 30);  // panel lines are 35 apart
    for (int id : {612, 613, 615})
        EXPECT_LE(loadFont(id).lineHeight, 70) << id;  // frame lines 80 apart
    // Lock letters sit at box + (11, 12) in boxes of about 51 x 79.
    Font code = loadFont(609);
    for (char32_t c : std::u32string(U"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789")) {
        ASSERT_TRUE(code.glyphs.count(c));
        // With the letter drawn 11 from the left, a width of 40 ends at 51, the width of the box.
        EXPECT_LE(code.glyphs[c].w, 40) << char(c);
        // yoffset plus height is the lower edge of the letter measured from the top of its line.
        // With the offset of 12 it ends at 72 at most, inside the 79 of the box.
        EXPECT_LE(code.glyphs[c].yoffset + code.glyphs[c].h, 60) << char(c);
    }
}

// Turns UTF-8 text into the characters to be drawn, with the "~x" escapes resolved and line ends
// left out. It does not validate: the bytes are taken to be well-formed UTF-8.
std::vector<char32_t> codePoints(const std::string& s) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // n is the number of bytes that follow the first one, read from its value. For C3 A9, n is
        // 1: the first byte leaves 3, and (3 << 6) | 0x29 gives U+00E9.
        int n = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        char32_t cp = n == 0 ? c : n == 1 ? (c & 0x1F) : n == 2 ? (c & 0x0F) : (c & 0x07);
        // The second condition ends the loop at the end of the text, so a sequence that is cut off
        // there cannot cause a read past it.
        for (int k = 1; k <= n && i + std::size_t(k) < s.size(); ++k)
            cp = (cp << 6) | (s[i + std::size_t(k)] & 0x3F);
        // Moves past the whole character before the escape is looked for, so s[i] below is the
        // character after the tilde.
        i += std::size_t(n) + 1;
        // "~x" + four hex digits is one character too.
        if (cp == '~' && i + 5 <= s.size() && s[i] == 'x' &&
            std::all_of(s.begin() + long(i) + 1, s.begin() + long(i) + 5,
                        [](char h) { return std::isxdigit(h); })) {
            // For "~x00E9", i stands on the "x", the four digits start at i + 1, and the tilde is
            // replaced by U+00E9. Skipping 5 then passes the "x" and the digits, so they are not
            // also counted as letters of the text.
            cp = char32_t(std::stoul(s.substr(i + 1, 4), nullptr, 16));
            i += 5;
        }
        if (cp != '\r' && cp != '\n') out.push_back(cp);
    }
    return out;
}

// The characters of a language's text files ("EN" + "objtollard.txt", ...), read whole.
std::set<char32_t> textFileLetters(std::string_view lang) {
    std::set<char32_t> out;
    for (const auto& entry : fs::directory_iterator(kSource / "assets/data")) {
        const std::string name = entry.path().filename().string();
        // The lower-case letter after the code keeps out files whose name merely begins with the
        // same capitals. starts_with has to come first, because it guarantees that the name is
        // long enough for the index.
        if (entry.path().extension() != ".txt" || !name.starts_with(lang) ||
            !std::islower(static_cast<unsigned char>(name[lang.size()])))
            continue;
        // Whole files are taken, so a byte-order mark or a separator between fields counts as a
        // letter too and needs a glyph. A language without files gives an empty set, which asks
        // nothing of its fonts.
        for (char32_t c : codePoints(readFile(entry.path()))) out.insert(c);
    }
    return out;
}

// The characters of the texts fixed in code that the game draws for `use` in `lang`.
std::set<char32_t> inCodeLetters(core::FontUse use, std::string_view lang) {
    // A text with an empty language counts for every language, so its letters are needed in the
    // font of each one.
    std::set<char32_t> out;
    for (const core::TextInCode& t : core::kTextsInCode)
        if (t.use == use && (t.language.empty() || t.language == lang))
            for (char32_t c : codePoints(std::string(t.text))) out.insert(c);
    return out;
}

// Every letter of every text the game can draw has its glyph, in each language code the scripts
// branch on: the rows of the language's text files in each font it draws rows in (every use but
// the lock's), and the texts fixed in code in the font of their use.
TEST(GeneratedFiles, EveryLetterOfEveryTextHasItsGlyph) {
    for (std::string_view lang : core::kLanguageCodes) {
        const std::set<char32_t> rows = textFileLetters(lang);
        for (const core::FontsOfUse& use : core::kFontTable) {
            // The font depends on both the use and the language, so the same text file may be
            // checked against several fonts.
            const int id = core::fontFor(use.use, lang);
            const Font f = loadFont(id);
            // An empty font would otherwise report every single letter; stopping here gives one
            // clear message.
            ASSERT_FALSE(f.glyphs.empty()) << "font " << id;
            std::set<char32_t> letters = inCodeLetters(use.use, lang);
            // Lock letters come only from the texts in code, so the font for the lock is not asked
            // to carry the letters of the rows.
            if (use.use != core::FontUse::LockLetters) letters.insert(rows.begin(), rows.end());
            for (char32_t c : letters)
                EXPECT_TRUE(f.glyphs.count(c))
                    << lang << ": font " << id << " (use " << int(use.use) << ") lacks U+"
                    << std::hex << std::uppercase << std::setw(4) << std::setfill('0')
                    << std::uint32_t(c);
        }
    }
}

// A font carries ASCII and what the texts of its languages draw, nothing of a script's range
// beyond: the Hangul fonts, whose language ships no texts yet, stay as small as the rest.
TEST(GeneratedFiles, FontsCarryOnlyWhatTheirTextsCanDraw) {
    // Collects the upper limit for each font, while the test before this one sets the lower limit.
    // Together they fix the glyphs, so a new letter in a text requires the fonts to be generated
    // again.
    std::map<int, std::set<char32_t>> allowed;
    // Starting from every font id means that a font no use or language picks is checked as well:
    // it may carry ASCII and the byte-order mark, nothing more.
    for (int id : kFontIds) {
        allowed[id].insert(0xFEFF);
        for (char32_t c = 0x20; c <= 0x7E; ++c) allowed[id].insert(c);
    }
    for (std::string_view lang : core::kLanguageCodes) {
        const std::set<char32_t> rows = textFileLetters(lang);
        for (const core::FontsOfUse& use : core::kFontTable) {
            // A reference into the map, because several uses and languages can share a font; each
            // adds its letters to the same set.
            std::set<char32_t>& a = allowed[core::fontFor(use.use, lang)];
            if (use.use != core::FontUse::LockLetters) a.insert(rows.begin(), rows.end());
            for (char32_t c : inCodeLetters(use.use, lang)) a.insert(c);
        }
    }
    for (const auto& [id, chars] : allowed) {
        Font f = loadFont(id);
        for (const auto& [cp, g] : f.glyphs)
            EXPECT_TRUE(chars.count(cp)) << "font " << id << " carries U+" << std::hex
                                         << std::uint32_t(cp) << ", which none of its texts draws";
    }
}

TEST(GeneratedFiles, SoundsExistAsMp3AndAbsentOnesHaveNoFile) {
    // An MP3 frame starts with eleven set bits, that is 0xFF and then the top three bits of the
    // next byte: 0xFB & 0xE0 is 0xE0. The file has to begin with a frame, so one that opens with
    // an ID3 tag would fail. The size check comes first and covers both byte reads.
    auto isMp3 = [](const fs::path& p) {
        std::string b = readFile(p);
        return b.size() > 100 && std::uint8_t(b[0]) == 0xFF && (std::uint8_t(b[1]) & 0xE0) == 0xE0;
    };
    for (int id : kSfxIds)
        EXPECT_TRUE(isMp3(kBuild / "assets/sfx" / ("sound-" + std::to_string(id) + ".mp3"))) << id;
    EXPECT_TRUE(isMp3(kBuild / "assets/music/sound-1021.mp3"));
    // Both folders are searched, so a file cannot slip in under the wrong one, and the data must
    // not list the id either.
    for (int id : kSoundsWithoutFile) {
        EXPECT_FALSE(fs::exists(kBuild / "assets/sfx" / ("sound-" + std::to_string(id) + ".mp3")))
            << id;
        EXPECT_FALSE(fs::exists(kBuild / "assets/music" / ("sound-" + std::to_string(id) + ".mp3")))
            << id;
        EXPECT_EQ(findById("sounds", id), nullptr) << id;
    }
    // Each role sounds different from the others.
    std::set<std::string> contents;
    // Equal files collapse into one entry, so two effects with the same bytes make the set smaller
    // than the 25 ids. It compares bytes, not how alike they sound.
    for (int id : kSfxIds)
        contents.insert(readFile(kBuild / "assets/sfx" / ("sound-" + std::to_string(id) + ".mp3")));
    EXPECT_EQ(contents.size(), kSfxIds.size());
}

// These four pictures lie beside the data, not in the graphics folder, so the list of 322 files
// does not cover them.
TEST(GeneratedFiles, MirrorPicturesAndTheDataCopy) {
    for (const char* name : {"lui.png", "nero.png", "occhi.png", "sangue.png"}) {
        auto size = pngSize(kBuild / "assets/data" / name);
        ASSERT_TRUE(size) << name;
        // At the drawing position, the largest size allowed ends at 271 + 260 = 531 across and 25
        // + 360 = 385 down. Smaller pictures pass.
        EXPECT_LE(size->width, 260u) << name;
        EXPECT_LE(size->height, 360u) << name;  // drawn at (271, 25), above the bar
    }
    // Compares the bytes, so even a change of layout in one of the two files fails. This is what
    // lets the other tests read the data from the source tree and still speak for the built one.
    EXPECT_EQ(readFile(kBuild / "assets/data/resources.json"),
              readFile(kSource / "assets/data/resources.json"));
}

}  // namespace
