// The command-line reader both programs share: what it reads, and the first thing wrong, under
// either rule for an empty value.
#include "platform/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Kind = plat::CommandLineError::Kind;

// Holds the targets the options write into, with the outcome of the parse; error stays empty when
// every word was accepted.
struct Read {
    bool help = false, headless = false;
    std::string lang, script;
    std::vector<std::string> alerts;
    std::optional<plat::CommandLineError> error;
};

// Binds the options to r's fields first and parses after, so r has to stay in place until parse()
// returns. Takes words by value because it inserts the program name and needs writable characters
// for argv.
Read read(std::vector<std::string> words, bool emptyIsMissing) {
    Read r;
    plat::CommandLine line(emptyIsMissing);
    line.flag("-h,--help", r.help);
    line.flag("--headless", r.headless);
    line.value("--lang", r.lang);
    line.value("--script", r.script);
    line.values("--alert", r.alerts);
    words.insert(words.begin(), "program");
    std::vector<char*> argv;
    // These pointers reach into the strings of words, so the insert above must come first and
    // words must not change until the parse is over.
    for (std::string& w : words) argv.push_back(w.data());
    r.error = line.parse(int(argv.size()), argv.data());
    return r;
}

TEST(CommandLine, ReadsFlagsAndValues) {
    Read r = read({"--headless", "--lang", "it", "--script=a b", "-h", "--alert", "one", "--alert",
                   "https://example.com/", "--lang", "pt-BR"},
                  true);
    // The message reads r.error only when the check fails, and then it is set.
    ASSERT_FALSE(r.error) << r.error->option;
    EXPECT_TRUE(r.help);
    EXPECT_TRUE(r.headless);
    EXPECT_EQ(r.lang, "pt-BR") << "the last one wins";
    EXPECT_EQ(r.script, "a b");
    EXPECT_EQ(r.alerts, (std::vector<std::string>{"one", "https://example.com/"}));
    // The word after an option of one value is its value, whatever it holds.
    EXPECT_EQ(read({"--script", "--lang"}, true).script, "--lang");
    EXPECT_EQ(read({"--lang", "-3"}, true).lang, "-3");
}

TEST(CommandLine, NamesTheFirstThingWrong) {
    // `option` is the word as the error names it: --headless=1 is named whole, since a flag takes
    // no value, while --script= is named without its equals sign.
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
    for (const Case& c : cases) {
        Read r = read(c.words, c.emptyIsMissing);
        // Stops at a case with no error, since the lines below read through r.error.
        ASSERT_TRUE(r.error) << c.words.front();
        EXPECT_EQ(r.error->kind, c.kind) << c.words.front();
        EXPECT_EQ(r.error->option, c.option) << c.words.front();
    }
}

TEST(CommandLine, AnEmptyValueIsAValueUnderTheHostsRule) {
    // With false, only a missing next word is a missing value. The empty --alert adds one empty
    // string, not nothing.
    Read r = read({"--lang", "", "--alert", ""}, false);
    ASSERT_FALSE(r.error) << r.error->option;
    EXPECT_EQ(r.lang, "");
    EXPECT_EQ(r.alerts, std::vector<std::string>{""});
}

}  // namespace
