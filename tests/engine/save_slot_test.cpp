// The save slot "mySave": what it keeps, what a load refuses, and that a failed or bad file
// never costs the player the previous save or stops play.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "registry/my_assets.h"
#include "support/files.h"
#include "tests/engine/engine_test_kit.h"

namespace engine_tests {
namespace {

namespace fs = std::filesystem;
using eng::Value;

class SaveSlot : public EngineTest {
  protected:
    eng::GameAttributes& attrs() { return engine().attributes(); }
    bool save() { return engine().saveNow(); }
    bool load() { return engine().load(); }
    fs::path slot() const { return fs::path(dataDir()) / "mySave.json"; }
    std::string slotBytes() const { return fileBytes(slot()); }
    static std::string fileBytes(const fs::path& p) { return testing_support::readFile(p); }
    void writeSlot(const std::string& text) {
        std::ofstream out(slot(), std::ios::binary);
        out << text;
    }
    // Starts the run over on the same data folder: start values, then the load.
    void restart() {
        engine_.reset();
        engine_ = registry::makeEngine(platform());
    }
};

TEST_F(SaveSlot, RoundTripKeepsEveryKind) {
    Value nested = Value::newList({"3", 3, true, Value::newList({"x"})});
    Value objMap = attrs().get("objMap");
    objMap.map()->set("zeta", 1);
    objMap.map()->set("chiave", "0");
    objMap.map()->set("alpha", Value::newList({-2, "c"}));
    attrs().set("quadroCUBI", "3");
    attrs().set("quadroSFERE", 4);
    attrs().set("LOCtollard", "STARTtollard");
    attrs().set("transiction", 0.25);
    attrs().set("SOUND", false);
    attrs().set("SELEZ", "chiave");
    attrs().set("emptyText", "");
    attrs().set("negative", -2.5);
    attrs().set("inventariotollard", nested);
    ASSERT_TRUE(save());
    ASSERT_EQ(platform().writes, 1);

    restart();
    ASSERT_TRUE(load());
    const auto& a = attrs();
    EXPECT_TRUE(a.get("quadroCUBI").isText());
    EXPECT_EQ(a.get("quadroCUBI").text(), "3");
    EXPECT_TRUE(a.get("quadroSFERE").isNumber());
    EXPECT_EQ(a.get("quadroSFERE").number(), 4);
    EXPECT_EQ(a.get("LOCtollard").text(), "STARTtollard");
    EXPECT_EQ(a.get("transiction").number(), 0.25);
    EXPECT_TRUE(a.get("SOUND").isBool());
    EXPECT_FALSE(a.get("SOUND").boolean());
    EXPECT_EQ(a.get("SELEZ").text(), "chiave");
    EXPECT_TRUE(a.get("emptyText").isText());
    EXPECT_EQ(a.get("negative").number(), -2.5);

    eng::ListPtr inv = a.get("inventariotollard").list();
    ASSERT_TRUE(inv);
    ASSERT_EQ(inv->size(), 4u);
    EXPECT_TRUE((*inv)[0].isText());
    EXPECT_TRUE((*inv)[1].isNumber());
    EXPECT_TRUE((*inv)[2].isBool());
    EXPECT_EQ((*inv)[3].text(), "x");

    eng::MapPtr map = a.get("objMap").map();
    ASSERT_TRUE(map);
    ASSERT_EQ(map->size(), 3u);
    // Insertion order survives, as maps keep it everywhere else.
    EXPECT_EQ(map->entries()[0].first, "zeta");
    EXPECT_EQ(map->entries()[1].first, "chiave");
    EXPECT_EQ(map->entries()[2].first, "alpha");
    EXPECT_TRUE(map->get("chiave").isText());
    EXPECT_EQ(map->get("alpha").text(), "-2,c");
    // Start values that the file does not change are there too.
    EXPECT_EQ(a.get("cassettoLISTpel").text(), "0,0,0,0,0");
}

TEST_F(SaveSlot, LoadGivesNewContainersAndKeepsAbsentNames) {
    attrs().set("inventariotollard", Value::newList({"chiave"}));
    ASSERT_TRUE(save());
    eng::ListPtr held = attrs().get("inventariotollard").list();
    attrs().set("notSaved", "kept");
    ASSERT_TRUE(load());
    EXPECT_NE(attrs().get("inventariotollard").list(), held);
    EXPECT_EQ(attrs().get("inventariotollard").text(), "chiave");
    EXPECT_EQ(attrs().get("notSaved").text(), "kept");
}

TEST_F(SaveSlot, NoFileChangesNothing) {
    Value map = attrs().get("objMap");
    EXPECT_FALSE(load());
    EXPECT_EQ(attrs().get("objMap").map(), map.map());
    EXPECT_EQ(attrs().get("SELEZ").text(), "z");
    EXPECT_FALSE(traced("load"));
}

// The engine knows no attribute of its own: a schema gives the start values, each run in
// containers of its own, and the kinds a load checks, a trailing '*' covering a name's prefix.
TEST(AttributeSchema, StartValuesAndKindsComeFromTheSchema) {
    using K = Value::Kind;
    const eng::AttributeSchema schema = {
        {"bag", K::List, Value::newList({"a"})},
        {"speed", K::Number, 2},
        {"note*", K::Text, "never a start value"},
    };
    eng::GameAttributes first(schema), second(schema);
    EXPECT_EQ(first.all().size(), 2u);
    EXPECT_EQ(first.get("speed").number(), 2);
    first.get("bag").list()->push_back("b");
    EXPECT_EQ(second.get("bag").text(), "a");
    EXPECT_EQ(schema[0].start.text(), "a");

    testing_support::TempDir dir;
    plat::RecordingPlatform platform(".", dir.path());
    std::vector<std::string> lines;
    auto trace = [&](const std::string& l) { lines.push_back(l); };
    ASSERT_TRUE(platform.writeData(eng::GameAttributes::kSlotFile,
                                   R"({"bag": "x", "speed": 5, "noteA": 1, "other": [1]})"));
    ASSERT_TRUE(first.load(platform, trace));
    EXPECT_EQ(first.get("bag").text(), "a,b");
    EXPECT_EQ(first.get("speed").number(), 5);
    EXPECT_FALSE(first.has("noteA"));
    EXPECT_TRUE(first.get("other").isList());
    EXPECT_EQ(lines.size(), 2u);
    // Without a schema every name takes any kind and nothing starts set.
    eng::GameAttributes bare;
    EXPECT_TRUE(bare.all().empty());
    ASSERT_TRUE(bare.load(platform, trace));
    EXPECT_EQ(bare.get("bag").text(), "x");
    EXPECT_EQ(bare.get("noteA").number(), 1);
}

TEST_F(SaveSlot, NonFiniteNumbersAreWrittenAsNull) {
    attrs().set("ratio", std::numeric_limits<double>::quiet_NaN());
    ASSERT_TRUE(save());
    EXPECT_TRUE(traced("ratio"));
    EXPECT_NE(slotBytes().find("\"ratio\":null"), std::string::npos) << slotBytes();
}

struct WrongKindCase {
    const char* name;
    const char* savedJson;  // what the file holds for it
};

// A value of the wrong kind keeps the current value (the very same object), with a trace line
// naming the attribute; the rest of the file still loads.
TEST_F(SaveSlot, TypeCheckedLoadKeepsCurrentValue) {
    const WrongKindCase cases[] = {
        {"objMap", "[1, 2]"},
        {"inventariotollard", "{\"a\": 1}"},
        {"cassettoLISTpel", "\"00000\""},
        {"SELEZ", "5"},
        {"LENGUAGE", "true"},
        {"quenmar", "[\"tollard\"]"},
        {"LOCtollard", "3"},
        {"transiction", "\"0.4\""},
        {"SOUND", "1"},
        {"MMusic", "\"false\""},
        {"pointerDraw", "null"},
    };
    attrs().set("LENGUAGE", "EN");
    attrs().set("quenmar", "tollard");
    attrs().set("LOCtollard", "STARTtollard");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform().traces.clear();
        Value before = attrs().get(c.name);
        writeSlot(std::string("{\"") + c.name + "\": " + c.savedJson + ", \"other\": \"ok-" +
                  c.name + "\"}");
        load();
        Value after = attrs().get(c.name);
        EXPECT_EQ(after, before) << "now "
                                 << after.text();  // same kind and, for containers, same object
        EXPECT_TRUE(traced(c.name));
        EXPECT_EQ(attrs().get("other").text(), std::string("ok-") + c.name);
    }
}

TEST_F(SaveSlot, OtherNamesTakeAnyKind) {
    writeSlot(
        R"({"quadroCUBI": "3", "alce": 1, "flag": true, "seq": [1, "2"], "box": {"k": "v"}})");
    ASSERT_TRUE(load());
    EXPECT_TRUE(attrs().get("quadroCUBI").isText());
    EXPECT_TRUE(attrs().get("alce").isNumber());
    EXPECT_TRUE(attrs().get("flag").isBool());
    EXPECT_TRUE(attrs().get("seq").isList());
    EXPECT_TRUE(attrs().get("box").isMap());
}

// A malformed file is set aside under the next free name and play goes on as with no file; the
// next save writes a good slot.
TEST_F(SaveSlot, MalformedFileIsSetAsideAndPlayGoesOn) {
    int ticks = 0;
    behaviour("ticker", [&](TestScript& s) { s.every(100, [&] { ++ticks; }); });
    start(1, R"({"behaviours": [{"name": "ticker"}]})");
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        const std::string bad = round == 1 ? "{\"SELEZ\": \"chiave\"" : "[1, 2, 3]";
        writeSlot(bad);
        platform().traces.clear();
        EXPECT_FALSE(load());
        const fs::path aside = fs::path(dataDir()) / ("mySave.json.bad-" + std::to_string(round));
        EXPECT_FALSE(fs::exists(slot()));
        ASSERT_TRUE(fs::exists(aside));
        EXPECT_EQ(fileBytes(aside), bad);
        EXPECT_TRUE(traced("mySave.json.bad-" + std::to_string(round)));
        EXPECT_EQ(attrs().get("SELEZ").text(), "z");
        EXPECT_TRUE(attrs().get("objMap").isMap());
    }
    int before = ticks;
    advanceMs(500);
    EXPECT_GE(ticks - before, 4);
    attrs().set("SELEZ", "lettera");
    ASSERT_TRUE(save());
    ASSERT_TRUE(load());
    EXPECT_EQ(attrs().get("SELEZ").text(), "lettera");
}

std::string nested(int levels, const std::string& inner = "") {
    return std::string(size_t(levels), '[') + inner + std::string(size_t(levels), ']');
}

struct RefusedSlot {
    const char* what;
    std::string text;
    const char* reported;
};

// A slot deeper or larger than any save the game writes is refused on its text, before parsing,
// and set aside whole; play goes on as with no file and the next save writes a good slot.
TEST_F(SaveSlot, DeepOrHugeSlotIsRefusedBeforeParsingAndSetAside) {
    std::string manyKeys = "{\"objMap\": {";
    for (int i = 0; manyKeys.size() <= eng::GameAttributes::kMaxSlotBytes; ++i)
        manyKeys += (i ? ",\"k" : "\"k") + std::to_string(i) + "\": 0";
    manyKeys += "}}";
    const RefusedSlot cases[] = {
        {"30,000 levels deep", "{\"objMap\": {\"a\": " + nested(30000) + "}}",
         "nested deeper than 64 levels"},
        {"65 levels deep", "{\"x\": " + nested(64) + "}", "nested deeper than 64 levels"},
        {"larger than 1 MiB", manyKeys, "larger than 1048576 bytes"},
        {"a text that never ends", "{\"SELEZ\": \"" + std::string(2000, 'x'), "not readable"},
    };
    for (int round = 1; const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform().traces.clear();
        writeSlot(c.text);
        EXPECT_FALSE(load());
        const std::string aside = "mySave.json.bad-" + std::to_string(round++);
        EXPECT_FALSE(fs::exists(slot()));
        EXPECT_EQ(fileBytes(fs::path(dataDir()) / aside), c.text) << "set aside whole";
        EXPECT_TRUE(traced(std::string("load: the save slot is ") + c.reported));
        EXPECT_TRUE(traced("kept aside as " + aside));
        EXPECT_EQ(attrs().get("SELEZ").text(), "z");
        EXPECT_EQ(attrs().get("objMap").map()->size(), 0u);
    }
    attrs().set("SELEZ", "lettera");
    ASSERT_TRUE(save());
    restart();
    ASSERT_TRUE(load());
    EXPECT_EQ(attrs().get("SELEZ").text(), "lettera");
}

// The deepest nesting a load accepts goes through a save and a load unchanged.
TEST_F(SaveSlot, DeepestAcceptedNestingRoundTrips) {
    writeSlot("{\"x\": " + nested(63, "\"core\"") + "}");  // 64 levels with the slot itself
    ASSERT_TRUE(load());
    ASSERT_TRUE(save());
    EXPECT_EQ(slotBytes().find("null"), std::string::npos) << "nothing cut at the limit";
    restart();
    ASSERT_TRUE(load());
    Value v = attrs().get("x");
    for (int level = 0; level < 63; ++level) {
        ASSERT_TRUE(v.isList()) << "level " << level;
        ASSERT_EQ(v.list()->size(), 1u);
        v = (*v.list())[0];
    }
    EXPECT_EQ(v.text(), "core");
}

// A list that holds itself, or nesting a load would refuse, is written as null there with a
// line naming the attribute; the rest of the save is whole and loads.
TEST_F(SaveSlot, SelfHoldingOrTooDeepValuesAreCutAtTheLimit) {
    Value loop = Value::newList({"a"});
    loop.list()->push_back(loop);
    loop.list()->push_back(loop);
    attrs().set("loop", loop);
    Value deep = Value::newList();
    for (int i = 0; i < 100; ++i) deep = Value::newList({deep});
    attrs().set("deep", deep);
    attrs().set("SELEZ", "chiave");
    ASSERT_TRUE(save());
    EXPECT_TRUE(traced("save: loop holds a list or map inside itself"));
    EXPECT_TRUE(traced("save: deep holds"));
    EXPECT_NE(slotBytes().find("\"loop\":[\"a\",null,null]"), std::string::npos) << slotBytes();
    loop.list()->clear();  // the cycle would outlive the test
    restart();
    ASSERT_TRUE(load());
    EXPECT_EQ(attrs().get("SELEZ").text(), "chiave");
    EXPECT_TRUE(attrs().get("deep").isList());
}

// A game state that would not fit the slot's limit is not written: a load would refuse it, so
// the previous save stays as it was.
TEST_F(SaveSlot, StateBeyondTheLimitKeepsThePreviousSave) {
    attrs().set("SELEZ", "chiave");
    ASSERT_TRUE(save());
    const std::string good = slotBytes();
    attrs().set("huge", std::string(eng::GameAttributes::kMaxSlotBytes, 'x'));
    EXPECT_FALSE(save());
    EXPECT_TRUE(traced("save: the game state is larger than the save slot's limit"));
    EXPECT_EQ(slotBytes(), good);
}

// Bytes that are not UTF-8 (a text cut inside a character) do not fail the whole save.
TEST_F(SaveSlot, TextThatIsNotUtf8IsSavedWithAReplacementCharacter) {
    attrs().set("note", std::string("ab\xff"));
    attrs().set("SELEZ", "chiave");
    ASSERT_TRUE(save());
    restart();
    ASSERT_TRUE(load());
    EXPECT_EQ(attrs().get("note").text(), "ab\xEF\xBF\xBD");
    EXPECT_EQ(attrs().get("SELEZ").text(), "chiave");
}

// Many keys load whole and in their order; a key given twice keeps its first place and takes
// its last value. (The time this takes is measured in bench/save_slot_bench.cpp.)
TEST_F(SaveSlot, ManyKeysKeepTheirOrder) {
    std::string text = "{\"objMap\": {\"dup\": 1";
    const int n = 40000;
    for (int i = n; i > 0; --i) text += ",\"k" + std::to_string(i) + "\": " + std::to_string(i);
    text += ",\"dup\": 2}, \"SELEZ\": \"dup\"}";
    writeSlot(text);
    ASSERT_TRUE(load());
    eng::MapPtr map = attrs().get("objMap").map();
    ASSERT_EQ(map->size(), size_t(n) + 1);
    EXPECT_EQ(map->entries()[0].first, "dup");
    EXPECT_EQ(map->entries()[0].second.number(), 2);
    EXPECT_EQ(map->entries()[1].first, "k40000");
    EXPECT_EQ(map->entries()[size_t(n)].first, "k1");
    ASSERT_TRUE(save());
    restart();
    ASSERT_TRUE(load());
    ASSERT_EQ(attrs().get("objMap").map()->size(), size_t(n) + 1);
    EXPECT_EQ(attrs().get("objMap").map()->entries()[1].first, "k40000");
}

// The write is atomic: a failed write leaves the previous save byte for byte, and no
// temporary file behind.
TEST_F(SaveSlot, FailedWriteKeepsThePreviousFile) {
    attrs().set("SELEZ", "chiave");
    ASSERT_TRUE(save());
    const std::string good = slotBytes();

    attrs().set("SELEZ", "lettera");
    platform().failWrites = true;
    EXPECT_FALSE(save());
    EXPECT_TRUE(traced("save"));
    EXPECT_EQ(slotBytes(), good);
    platform().failWrites = false;
    ASSERT_TRUE(load());
    EXPECT_EQ(attrs().get("SELEZ").text(), "chiave");
}

TEST_F(SaveSlot, ReadOnlyFolderKeepsThePreviousFile) {
    attrs().set("SELEZ", "chiave");
    ASSERT_TRUE(save());
    const std::string good = slotBytes();
    ASSERT_EQ(::chmod(dataDir().c_str(), 0555), 0);
    if (::access(dataDir().c_str(), W_OK) == 0) {
        ::chmod(dataDir().c_str(), 0755);
        GTEST_SKIP() << "this user can write into a read-only folder";
    }
    attrs().set("SELEZ", "lettera");
    EXPECT_FALSE(save());
    ::chmod(dataDir().c_str(), 0755);
    EXPECT_EQ(slotBytes(), good);
    for (const auto& e : fs::directory_iterator(dataDir()))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
}

// The same through the real storage, for any user: the temporary file cannot be made (a
// folder stands in its place), so the old save stays as it was.
TEST_F(SaveSlot, UnwritableTemporaryFileKeepsThePreviousFile) {
    attrs().set("SELEZ", "chiave");
    ASSERT_TRUE(save());
    const std::string good = slotBytes();
    fs::create_directory(fs::path(dataDir()) / "mySave.json.tmp");
    attrs().set("SELEZ", "lettera");
    EXPECT_FALSE(save());
    EXPECT_TRUE(traced("save"));
    EXPECT_EQ(slotBytes(), good);
    EXPECT_EQ(platform().writes, 1);
}

// The real storage: a write that cannot complete (the target is a folder, so the rename fails)
// leaves no temporary file and reports failure.
TEST_F(SaveSlot, StorageWriteFailsCleanly) {
    plat::FileStorage storage(dataDir());
    fs::create_directory(fs::path(dataDir()) / "blocked");
    EXPECT_FALSE(storage.write("blocked", "x"));
    EXPECT_FALSE(fs::exists(fs::path(dataDir()) / "blocked.tmp"));
    EXPECT_TRUE(storage.write("fine", "abc"));
    EXPECT_EQ(storage.read("fine").value_or(""), "abc");
}

}  // namespace
}  // namespace engine_tests
