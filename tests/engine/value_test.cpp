// The scripts' values: loose equality, the two numeric readings (they differ on "" and "3x"),
// the text of a number, and lists held by reference.
#include "engine/value.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "tests/engine/engine_test_kit.h"

namespace engine_tests {
namespace {

using eng::Value;

// Most tests here are tables: a row holds an input, the expected result and often a label, and one
// loop checks the rows and names the failing one. They need no running engine, because they call
// eng::Value and its free functions directly. The last two tests use the EngineTest fixture
// instead: they register a behaviour, start a scene from JSON and follow list handles through game
// attributes, scene attributes and script fields. In those, comparing the pointers from list()
// shows whether two holders share one list or merely hold equal contents.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// The operands are Values, so a table row can write a bare number, text or bool and let it
// convert. The type it converts from matters: 2 against "2.0" would compare as numbers, "2"
// against "2.0" compares as texts.
struct EqCase {
    const char* what;
    Value a, b;
    bool equal;
};

TEST(LooseEquality, Table) {
    // These are built outside the table because an identity row needs two handles to one object.
    // Calling newList twice within a row makes two objects, which must compare unequal even with
    // the same contents.
    Value list = Value::newList({1, 2});
    Value sameList = list;  // a copy shares the list
    Value map = Value::newMap();
    const EqCase cases[] = {
        {"unset equals unset", Value(), Value(), true},
        {"unset is not 0", Value(), 0, false},
        {"unset is not \"0\"", Value(), "0", false},
        {"unset is not \"\"", Value(), "", false},
        {"unset is not false", Value(), false, false},
        {"unset is not \"null\"", Value(), "null", false},
        {"numbers compare numerically", 0.5, 0.5, true},
        {"-0 equals 0", -0.0, 0, true},
        {"NaN equals nothing", kNaN, kNaN, false},
        {"NaN is not \"NaN\"", kNaN, "NaN", false},
        {"2 == \"2\"", 2, "2", true},
        {"0 == \"0\"", 0, "0", true},
        {"0 == \"\"", 0, "", true},
        {"0 == \"  \"", 0, "  ", true},
        {"2 == \" 2 \"", 2, " 2 ", true},
        {"2 != \"2a\"", 2, "2a", false},
        {"3 != \"3x\"", 3, "3x", false},
        {"0.4 == \"0.40\"", 0.4, "0.40", true},
        {"250 == \"2.5e2\"", 250, "2.5e2", true},
        {"-2 == \"-2\"", -2, "-2", true},
        {"texts compare exactly", "abc", "abc", true},
        {"texts keep case", "Abc", "abc", false},
        {"\"2\" is not \"2.0\" as texts", "2", "2.0", false},
        {"\"\" equals \"\"", "", "", true},
        {"true == 1", true, 1, true},
        {"false == 0", false, 0, true},
        {"true == \"1\"", true, "1", true},
        {"false == \"\"", false, "", true},
        {"true is not 2", true, 2, false},
        {"true == true", true, true, true},
        {"true is not false", true, false, false},
        {"a list equals itself", list, sameList, true},
        {"lists compare by identity", Value::newList({1, 2}), Value::newList({1, 2}), false},
        {"a list is not its text", Value::newList({1}), "1", false},
        {"a map equals itself", map, map, true},
        {"maps compare by identity", Value::newMap(), Value::newMap(), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(eng::looseEq(c.a, c.b), c.equal) << c.what;
        // The swapped call catches a conversion applied to one side only, such as 0 against ""
        // passing while "" against 0 fails.
        EXPECT_EQ(eng::looseEq(c.b, c.a), c.equal) << c.what << " (swapped)";
    }
}

struct ReadingCase {
    const char* what;
    Value v;
    double whole;    // number(): whole-text conversion
    // NaN when no literal starts the text, and also for blank text, where number() gives 0. An
    // incomplete exponent is left out of the literal: "1e" reads as 1, while "-2.5e1x" reads as
    // -25.
    double leading;  // leadingNumber(): the longest leading literal
};

void expectSame(double got, double want, const std::string& what) {
    // NaN is unequal to itself, so EXPECT_EQ would fail even on the right answer; an expected NaN
    // has to be tested with isnan.
    if (std::isnan(want))
        EXPECT_TRUE(std::isnan(got)) << what << ": got " << got;
    else
        EXPECT_EQ(got, want) << what;
}

TEST(NumericReadings, BothReadingsTable) {
    const ReadingCase cases[] = {
        {"unset", Value(), 0, 0},
        {"true", true, 1, 1},
        {"false", false, 0, 0},
        {"a number", 4.5, 4.5, 4.5},
        {"NaN", kNaN, kNaN, kNaN},
        {"\"\"", "", 0, kNaN},
        {"blanks", "   ", 0, kNaN},
        {"\"3x\"", "3x", kNaN, 3},
        {"\"3\"", "3", 3, 3},
        {"\"0\"", "0", 0, 0},
        {"\" 3 \"", " 3 ", 3, 3},
        {"\"-2.5\"", "-2.5", -2.5, -2.5},
        {"\".5\"", ".5", 0.5, 0.5},
        {"\"1e3\"", "1e3", 1000, 1000},
        {"\"1e\" (no exponent digits)", "1e", kNaN, 1},
        {"\"-2.5e1x\"", "-2.5e1x", kNaN, -25},
        {"\"STARTtollard\"", "STARTtollard", kNaN, kNaN},
        {"\"x3\"", "x3", kNaN, kNaN},
        {"\"-\"", "-", kNaN, kNaN},
        {"\"2 3\"", "2 3", kNaN, 2},
        {"a list", Value::newList({3}), kNaN, kNaN},
        {"a map", Value::newMap(), kNaN, kNaN},
    };
    for (const auto& c : cases) {
        expectSame(c.v.number(), c.whole, std::string(c.what) + " whole");
        expectSame(c.v.leadingNumber(), c.leading, std::string(c.what) + " leading");
    }
}

TEST(NumericReadings, NaNFailsEveryComparison) {
    // The text has no leading number, so n is NaN. A script that branches on n > 0, n < 0 or n ==
    // 0 therefore takes none of the three branches.
    double n = Value("STARTtollard").leadingNumber();
    EXPECT_FALSE(n > 0);
    EXPECT_FALSE(n < 0);
    EXPECT_FALSE(n == 0);
}

TEST(NumberText, ShortestForm) {
    // The rows pin where the form is easy to get wrong: negative zero loses its sign, 1e20 and
    // 0.000001 are written without an exponent, and 0.1 + 0.2 keeps all 17 digits because fewer
    // would read back as a different double.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {45, "45"},
        {225, "225"},
        {0.4, "0.4"},
        {-2, "-2"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1.0 / 3, "0.3333333333333333"},
        {123456789012.0, "123456789012"},
        {1e20, "100000000000000000000"},
        {0.000001, "0.000001"},
        {kNaN, "NaN"},
        {kInf, "Infinity"},
        {-kInf, "-Infinity"},
    };
    for (const auto& [n, text] : cases) EXPECT_EQ(eng::numberText(n), text) << n;
}

TEST(NumberText, TextOfEveryKind) {
    EXPECT_EQ(Value(true).text(), "true");
    EXPECT_EQ(Value(false).text(), "false");
    EXPECT_EQ(Value().text(), "null");
    EXPECT_EQ(Value(3).text(), "3");
    EXPECT_EQ(Value("3x").text(), "3x");
    // Elements are joined by a bare comma, each in its own text form. An empty list gives "", so
    // the text alone can't tell it from an empty text.
    EXPECT_EQ(Value::newList({"a", 1, true, 0.5}).text(), "a,1,true,0.5");
    EXPECT_EQ(Value::newList().text(), "");
    EXPECT_EQ(Value::newMap().text(), "[map]");
}

TEST(RoundHalfUp, FloorOfXPlusHalf) {
    EXPECT_EQ(eng::roundHalfUp(2.5), 3);
    // -2.5 + 0.5 is -2, whose floor is -2; std::round would go away from zero to -3.
    EXPECT_EQ(eng::roundHalfUp(-2.5), -2);
    EXPECT_EQ(eng::roundHalfUp(-0.5), 0);
    EXPECT_EQ(eng::roundHalfUp(359.4), 359);
}

// Numbers from a save or a script turned into whole numbers: whatever they hold, the result is
// in range (under UBSan an unbounded conversion stops the run).
TEST(BoundedNumbers, HostileValuesTable) {
    struct Case {
        double x;
        int asInt;
        // NaN becomes -1 here, not 0 as for the int, so it does not turn into the index of the
        // first element.
        long asIndex;
        // The rows fit adding a half and then dropping the fraction: 2.9 gives 3.4 and so 3, -2.9
        // gives -2.4 and so -2. The int and index columns drop the fraction directly.
        std::int64_t micros;  // of x taken as microseconds
    };
    const long kLongest = long(eng::kLongestList);
    const std::int64_t kLong = eng::kLongestMicros;
    // The large rows sit just past a limit: 2147483648 is INT_MAX + 1, -2147483649 is INT_MIN - 1,
    // and 9.3e18 exceeds the 64-bit maximum of about 9.22e18. 9007199254740993 has no exact double
    // and is already ...992 when the call receives it.
    const Case cases[] = {
        {0, 0, 0, 0},
        {2.9, 2, 2, 3},
        {-2.9, -2, -2, -2},
        {400000.4, 400000, 400000, 400000},
        {524288.5, 524288, 524288, 524289},
        {kNaN, 0, -1, 0},
        {kInf, INT_MAX, kLongest, kLong},
        {-kInf, INT_MIN, -kLongest, -kLong},
        {1e308, INT_MAX, kLongest, kLong},
        {-1e308, INT_MIN, -kLongest, -kLong},
        {9007199254740993.0, INT_MAX, kLongest, 9007199254740992},
        {9.3e18, INT_MAX, kLongest, kLong},
        {2147483648.0, INT_MAX, kLongest, 2147483648},
        {-2147483649.0, INT_MIN, -kLongest, -2147483648},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(eng::boundedInt(c.x), c.asInt);
        EXPECT_EQ(eng::boundedIndex(c.x), c.asIndex);
        EXPECT_EQ(eng::boundedMicros(c.x), c.micros);
    }
    // A time plus or minus the longest duration stays on the clock.
    EXPECT_LT(eng::kLongestMicros, std::numeric_limits<std::int64_t>::max() / 2);
}

// A write far past a list's end would allocate what the index says: it is dropped.
TEST(BoundedNumbers, AWriteFarPastTheEndIsDropped) {
    Value list = Value::newList({1});
    // boundedIndex cuts 1e18 down to kLongestList, so bounding alone does not stop the write;
    // listSet itself has to refuse that index. The next line passes the same limit directly.
    eng::listSet(list.list(), eng::boundedIndex(1e18), 5);
    eng::listSet(list.list(), long(eng::kLongestList), 5);
    EXPECT_EQ(list.list()->size(), 1u);
    // Index 3 on a list of one element also creates positions 1 and 2, hence the size of 4.
    eng::listSet(list.list(), 3, 5);  // a near one still extends it
    EXPECT_EQ(list.list()->size(), 4u);
}

using ValueLists = EngineTest;

// A remove-style rewrite: copy out, empty, refill in place. Every holder keeps seeing the one
// list, whichever way it reached it.
TEST_F(ValueLists, KeepIdentityAcrossInPlaceRewrite) {
    behaviour("holder", {}, [](TestScript& s) { s.declare("L", eng::AttrKind::List); });
    start(1, R"({"behaviours": [{"name": "holder"}]})");
    TestScript* holder = sceneScript("holder");
    ASSERT_NE(holder, nullptr);

    Value inv = engine().game("inventariotollard");
    ASSERT_TRUE(inv.isList());
    // assign changes the contents of the list the attribute already holds, so no write back to the
    // attribute is needed.
    inv.list()->assign({"chiave", "lettera", "moneta"});
    scene()->setAttribute("holder", "L", inv);  // the script now holds the same list

    // The attribute is set as "L" and read as "_L"; the pointer checks at the end hold only if
    // both names reach the same one.
    Value seen = scene()->getAttribute("holder", "_L");
    eng::ListPtr before = seen.list();

    // The survivors go to a separate list first, because clearing the shared one would destroy the
    // elements still to be copied.
    eng::List kept;
    for (const Value& v : *before)
        if (!eng::looseEq(v, "lettera")) kept.push_back(v);
    before->clear();
    for (const Value& v : kept) before->push_back(v);

    EXPECT_EQ(engine().game("inventariotollard").list(), before);
    EXPECT_EQ(holder->field("L").list(), before);
    // Lists are loosely equal only by identity, so this would fail for two lists with the same
    // contents.
    EXPECT_TRUE(eng::looseEq(engine().game("inventariotollard"), holder->field("L")));
    EXPECT_EQ(engine().game("inventariotollard").text(), "chiave,moneta");
}

// List values from scene data are fresh per instance, and so are list defaults.
TEST_F(ValueLists, PropertiesAreFreshPerInstance) {
    behaviour("holder", {}, [](TestScript& s) {
        // L gets its list from the declared default and M from the scene data, so both sources are
        // covered.
        s.declare("L", eng::AttrKind::List, Value::newList({"a"}));
        s.declare("M", eng::AttrKind::List);
    });
    start(1, R"({"actors": [
        {"type": 10, "x": 0, "y": 0, "behaviours": [{"name": "holder", "values": {"M": ["x", 1]}}]},
        {"type": 10, "x": 50, "y": 0, "behaviours": [{"name": "holder", "values": {"M": ["x", 1]}}]}]})");
    auto boxes = actors("box");
    ASSERT_EQ(boxes.size(), 2u);
    TestScript* one = actorScript(boxes[0], "holder");
    TestScript* two = actorScript(boxes[1], "holder");
    ASSERT_TRUE(one && two);
    // Both instances have equal contents at this point, so only the pointers can reveal a shared
    // list.
    EXPECT_NE(one->field("L").list(), two->field("L").list());
    EXPECT_NE(one->field("M").list(), two->field("M").list());
    one->field("M").list()->push_back("y");
    // If M were shared, this would read "x,1,y".
    EXPECT_EQ(two->field("M").text(), "x,1");
}

}  // namespace
}  // namespace engine_tests
