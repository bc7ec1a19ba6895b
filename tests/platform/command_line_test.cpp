// The command-line reader both programs share: what it reads, and the first thing wrong, under
// either rule for an empty value.
#include "platform/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Kind = plat::CommandLineError::Kind;

// Holds what one parse left behind. A field whose option was not given keeps its default, and
// error is empty when the whole line was read.
struct Read {
    bool help = false, headless = false;
    std::string lang, script;
    std::vector<std::string> alerts;
    std::optional<plat::CommandLineError> error;
};

// Builds a reader with its options bound to the fields of the result, so parse fills them in
// directly. True for emptyIsMissing is the game's rule, where an empty value is an error; false is
// the host's, where it is a value like any other.
Read read(std::vector<std::string> words, bool emptyIsMissing) {
    Read r;
    plat::CommandLine line(emptyIsMissing);
    line.flag("-h,--help", r.help);
    line.flag("--headless", r.headless);
    line.value("--lang", r.lang);
    line.value("--script", r.script);
    line.values("--alert", r.alerts);
    // Stands for the program's own name in argv[0]. It must go in before the pointers below are
    // taken, since inserting moves the strings and would leave those pointers stale.
    words.insert(words.begin(), "program");
    std::vector<char*> argv;
    // parse wants writable char pointers, which is why words is taken by value; the strings
    // outlive the call and are not resized after this.
    for (std::string& w : words) argv.push_back(w.data());
    r.error = line.parse(int(argv.size()), argv.data());
    return r;
}

TEST(CommandLine, ReadsFlagsAndValues) {
    Read r = read({"--headless", "--lang", "it", "--script=a b", "-h", "--alert", "one", "--alert",
                   "https://example.com/", "--lang", "pt-BR"},
                  true);
    ASSERT_FALSE(r.error) << r.error->option;
    EXPECT_TRUE(r.help);
    EXPECT_TRUE(r.headless);
    EXPECT_EQ(r.lang, "pt-BR") << "the last one wins";
    EXPECT_EQ(r.script, "a b");
    EXPECT_EQ(r.alerts, (std::vector<std::string>{"one", "https://example.com/"}));
    // The word after an option of one value is its value, whatever it holds.
    EXPECT_EQ(read({"--script", "--lang"}, true).script, "--lang");
    // A leading dash does not make the next word an option here, so negative numbers need no "=".
    EXPECT_EQ(read({"--lang", "-3"}, true).lang, "-3");
}

TEST(CommandLine, NamesTheFirstThingWrong) {
    struct Case {
        std::vector<std::string> words;
        bool emptyIsMissing;
        Kind kind;
        std::string option;
    } cases[] = {
        {{"--bogus"}, true, Kind::UnknownOption, "--bogus"},
        {{"stray", "--lang", "it"}, true, Kind::UnknownOption, "stray"},
        {{"--alert", "a", "stray"}, false, Kind::UnknownOption, "stray"},
        {{"--"}, true, Kind::UnknownOption, "--"},
        {{"--headless=1"}, true, Kind::UnknownOption, "--headless=1"},
        {{"--lang"}, true, Kind::MissingValue, "--lang"},
        {{"--lang"}, false, Kind::MissingValue, "--lang"},
        {{"--alert"}, false, Kind::MissingValue, "--alert"},
        {{"--bogus", "--lang"}, true, Kind::UnknownOption, "--bogus"},
        {{"--lang", ""}, true, Kind::MissingValue, "--lang"},
        {{"--script="}, true, Kind::MissingValue, "--script"},
    };
    // A flag given a value is reported whole, as "--headless=1", while an option lacking its value
    // is reported by name alone: "--script=" gives "--script". A lone "--" is an unknown word too,
    // not an end of options.
    for (const Case& c : cases) {
        Read r = read(c.words, c.emptyIsMissing);
        // Must be an ASSERT, since the next lines read through the optional.
        ASSERT_TRUE(r.error) << c.words.front();
        EXPECT_EQ(r.error->kind, c.kind) << c.words.front();
        EXPECT_EQ(r.error->option, c.option) << c.words.front();
    }
}

// A value joined by "=", separate or empty, under both rules: an empty "=" never takes the word
// after it, and under the game's rule it is a missing value whatever follows.
TEST(CommandLine, ReadsJoinedSeparateAndEmptyValues) {
    struct Case {
        std::vector<std::string> words;
        bool emptyIsMissing;
        std::optional<std::string> missing;  // the option named as lacking its value
        std::string lang, script;
        bool headless;
    } cases[] = {
        {{"--lang=it", "--headless"}, true, {}, "it", "", true},
        {{"--lang", "it", "--headless"}, true, {}, "it", "", true},
        {{"--lang=a=b"}, true, {}, "a=b", "", false},
        {{"--script", "--lang="}, true, {}, "", "--lang=", false},
        {{"--lang="}, true, "--lang", "", "", false},
        {{"--lang=", "--headless"}, true, "--lang", "", "", false},
        {{"--lang=", "--script", "s"}, true, "--lang", "", "", false},
        {{"--lang=", "--lang", "it"}, true, "--lang", "", "", false},
        {{"--lang", "", "--lang", "it"}, true, "--lang", "", "", false},
        {{"--lang=", "--headless"}, false, {}, "", "", true},
        {{"--lang=", "--script", "s"}, false, {}, "", "s", false},
        {{"--lang", "", "--headless"}, false, {}, "", "", true},
    };
    for (const Case& c : cases) {
        const std::string what = testing::PrintToString(c.words);
        Read r = read(c.words, c.emptyIsMissing);
        // When an error is expected, the lang, script and headless columns are not compared, and
        // their entries in the table only fill the place.
        if (c.missing) {
            ASSERT_TRUE(r.error) << what;
            EXPECT_EQ(r.error->kind, Kind::MissingValue) << what;
            EXPECT_EQ(r.error->option, *c.missing) << what;
            continue;
        }
        // "--lang=a=b" splits at the first "=" alone and gives "a=b". After "--script", the word
        // "--lang=" is taken whole as the script's value, so lang stays empty and nothing is
        // missing.
        ASSERT_FALSE(r.error) << what << ": " << r.error->option;
        EXPECT_EQ(r.lang, c.lang) << what;
        EXPECT_EQ(r.script, c.script) << what;
        EXPECT_EQ(r.headless, c.headless) << what;
    }
    // The host's alerts alike: an empty one is one alert, and the next option stays an option.
    Read r = read({"--alert=", "--lang", "it"}, false);
    ASSERT_FALSE(r.error) << r.error->option;
    // The expected list holds one empty string; a list with no elements would mean that the alert
    // had been dropped.
    EXPECT_EQ(r.alerts, std::vector<std::string>{""});
    EXPECT_EQ(r.lang, "it");
    // An unknown word still comes first.
    r = read({"--lang=", "stray"}, true);
    // The empty "--lang=" stands earlier on the line, yet the unknown word is the one reported, so
    // an unknown word outranks a missing value wherever it stands.
    ASSERT_TRUE(r.error);
    EXPECT_EQ(r.error->kind, Kind::UnknownOption);
    EXPECT_EQ(r.error->option, "stray");
}

TEST(CommandLine, AnEmptyValueIsAValueUnderTheHostsRule) {
    Read r = read({"--lang", "", "--alert", ""}, false);
    ASSERT_FALSE(r.error) << r.error->option;
    // Empty is also the default of lang, so this alone would pass if the option had been ignored;
    // the one-element alerts list shows that an empty value is really stored.
    EXPECT_EQ(r.lang, "");
    EXPECT_EQ(r.alerts, std::vector<std::string>{""});
}

}  // namespace
