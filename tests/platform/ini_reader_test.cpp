// The settings files' INI reader: what it hands on, and the lines inih's defaults would read
// otherwise (a cut value, a joined line, a long line split in two).
#include "platform/ini_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks the INI reader by turning each value it hands on into one "section|name|value" string and
// comparing the whole list, so order, trimming and dropped lines all show in one check. read()
// gathers these strings from the callback, copying the views because they do not own their text.
// The last test calls readIni directly, since its callback has to throw.
std::vector<std::string> read(const std::string& text) {
    std::vector<std::string> out;
    plat::readIni(text, [&](std::string_view section, std::string_view name,
                            std::string_view value) {
        out.push_back(std::string(section) + "|" + std::string(name) + "|" + std::string(value));
    });
    return out;
}

TEST(IniReader, HandsOnEveryValueTrimmedInFileOrder) {
    // Values before any section have an empty section name. A line with no equals sign gives
    // nothing, and an unclosed [broken leaves the section as it was, so the k after it still
    // belongs to a.
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> values;
    } cases[] = {
        {"sections, blanks, CRLF and quotes",
         "loose = 1\n[ a ]\r\n  k =  v  \r\nq = \"two words\"\n[b]\nk=\n",
         {"|loose|1", "a|k|v", "a|q|two words", "b|k|"}},
        {"whole-line comments, stray lines",
         "# c\n; c\n[a]\nno equals\n[broken\nk = v\n",
         {"a|k|v"}},
        {"a semicolon inside a value stays",
         "[links]\nu = https://x.example/?a=1 ; b\n",
         {"links|u|https://x.example/?a=1 ; b"}},
        {"an indented line is its own line", "[a]\nk = v\n  w = 2\n  tail\n", {"a|k|v", "a|w|2"}},
        {"a repeated name comes again", "[a]\nk = 1\nk = 2\n", {"a|k|1", "a|k|2"}},
        {"a byte-order mark before the first section", "\xEF\xBB\xBF[a]\nk = v\n", {"a|k|v"}},
    };
    for (const Case& c : cases) EXPECT_EQ(read(c.text), c.values) << c.what;
}

TEST(IniReader, ReadsALongValueWhole) {
    // The value is 5020 characters long, and the name after it shows that reading goes on at the
    // right line.
    const std::string address = "https://example.com/" + std::string(5000, 'x');
    EXPECT_EQ(read("[links]\nlong = " + address + "\nafter = 1\n"),
              (std::vector<std::string>{"links|long|" + address, "links|after|1"}));
}

TEST(IniReader, AnErrorInTheCallbackReachesTheCaller) {
    int calls = 0;
    EXPECT_THROW(plat::readIni("[a]\nk = 1\nk = 2\n",
                               [&](std::string_view, std::string_view, std::string_view) {
                                   ++calls;
                                   throw std::runtime_error("no");
                               }),
                 std::runtime_error);
    // The text holds two values, so a count of 1 shows that the reader stopped at the first throw.
    EXPECT_EQ(calls, 1);
}

}  // namespace
