// Layout rules of the language text files. The game reads them row by row by index, so a
// missing or extra line end, a lost byte-order mark or a stripped blank silently shifts or
// breaks every text after it.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "support/files.h"

namespace {

namespace fs = std::filesystem;

const fs::path kDataDir = fs::path(SWINGMERE_SOURCE_ROOT) / "assets" / "data";
const std::string kBom = "\xEF\xBB\xBF";
constexpr std::size_t kObjectRows = 19;
constexpr std::size_t kStoryRows = 23;
// Row 13 of the object-name file is read by nothing and may be empty.
constexpr std::size_t kUnusedObjectRow = 13;

fs::path ObjectFile(const std::string& lang) {
    return kDataDir / (lang + "objtollard.txt");
}
fs::path StoryFile(const std::string& lang) {
    return kDataDir / (lang + "testitollard.txt");
}

std::optional<std::string> ReadWhole(const fs::path& path) {
    return testing_support::readFileIfThere(path);
}

// As the game reads them: CR, LF and CRLF each end one row, so a final line end adds an empty
// last row.
std::vector<std::string> SplitRows(const std::string& text) {
    std::vector<std::string> rows(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            rows.emplace_back();
        } else {
            rows.back() += c;
        }
    }
    return rows;
}

std::vector<std::string> RowsOf(const fs::path& path) {
    const auto text = ReadWhole(path);
    if (!text) {
        ADD_FAILURE() << path << " is missing";
        return {};
    }
    return SplitRows(*text);
}

// Strict UTF-8 decoding (no overlong forms, no surrogates); nullopt when malformed.
std::optional<std::vector<char32_t>> DecodeUtf8(const std::string& s) {
    std::vector<char32_t> out;
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b0 = static_cast<unsigned char>(s[i]);
        int extra = 0;
        char32_t cp = 0;
        char32_t min = 0;
        if (b0 < 0x80) {
            cp = b0;
        } else if ((b0 & 0xE0) == 0xC0) {
            extra = 1;
            cp = b0 & 0x1F;
            min = 0x80;
        } else if ((b0 & 0xF0) == 0xE0) {
            extra = 2;
            cp = b0 & 0x0F;
            min = 0x800;
        } else if ((b0 & 0xF8) == 0xF0) {
            extra = 3;
            cp = b0 & 0x07;
            min = 0x10000;
        } else {
            return std::nullopt;
        }
        if (i + extra >= s.size()) return std::nullopt;  // cut off at the end
        for (int k = 1; k <= extra; ++k) {
            const auto b = static_cast<unsigned char>(s[i + k]);
            if ((b & 0xC0) != 0x80) return std::nullopt;
            cp = (cp << 6) | (b & 0x3F);
        }
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

// Faults in one row that the fonts or the text box cannot take; "" when the row is clean.
std::string RowFault(const std::string& row, bool story) {
    const auto cps = DecodeUtf8(row);
    if (!cps) return "is not valid UTF-8";
    for (const char32_t cp : *cps) {
        if (cp > 0xFFFF) return "has a character beyond U+FFFF";
        if (cp < 0x20 || cp == 0x7F) return "has a control character";
        if (cp == 0xA0) return "has a non-breaking space (the text box splits at plain blanks)";
        if (cp == 0xFEFF) return "has a byte-order mark inside it";
    }
    for (size_t at = row.find("~x"); at != std::string::npos; at = row.find("~x", at + 1))
        if (row.size() - at >= 6 &&
            std::all_of(row.begin() + long(at) + 2, row.begin() + long(at) + 6,
                        [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
            return "holds a literal code-point escape";
    if (story && row.find("  ") != std::string::npos) return "has a double blank";
    return "";
}

class LanguageTextFiles : public ::testing::TestWithParam<std::string> {
  protected:
    const std::string& Lang() const { return GetParam(); }
    bool Latin() const { return Lang() != "RU"; }
};

TEST_P(LanguageTextFiles, ObjectNameFileHasNineteenRowsAndNoBom) {
    const auto rows = RowsOf(ObjectFile(Lang()));
    EXPECT_EQ(rows.size(), kObjectRows);
    ASSERT_FALSE(rows.empty());
    EXPECT_NE(rows[0].rfind(kBom, 0), 0u) << "the mark would become part of the title";
}

TEST_P(LanguageTextFiles, ObjectNameRowsHaveTextWithoutLeadingBlank) {
    const auto rows = RowsOf(ObjectFile(Lang()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        SCOPED_TRACE("row " + std::to_string(r));
        if (r != kUnusedObjectRow) {
            EXPECT_FALSE(rows[r].empty());
        }
        if (!rows[r].empty()) {
            EXPECT_NE(rows[r][0], ' ');
        }
    }
}

TEST_P(LanguageTextFiles, StoryFileHasTwentyThreeRowsAndRowZeroIsOnlyTheBom) {
    const auto rows = RowsOf(StoryFile(Lang()));
    EXPECT_EQ(rows.size(), kStoryRows);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0], kBom);
}

TEST_P(LanguageTextFiles, StoryRowsFollowTheLeadingBlankRule) {
    const auto rows = RowsOf(StoryFile(Lang()));
    for (std::size_t r = 1; r < rows.size(); ++r) {
        SCOPED_TRACE("row " + std::to_string(r));
        const std::string& row = rows[r];
        if (Latin()) {
            // Exactly one blank, then text: the text box drops the empty first word.
            ASSERT_GE(row.size(), 2u);
            EXPECT_EQ(row[0], ' ');
            EXPECT_NE(row[1], ' ');
        } else {
            // Russian rows start with their first word, which the text box keeps.
            ASSERT_FALSE(row.empty());
            EXPECT_NE(row[0], ' ');
        }
    }
}

TEST_P(LanguageTextFiles, RowsAreCleanUtf8ForTheFontsAndTheTextBox) {
    const struct {
        fs::path path;
        bool story;
    } files[] = {{ObjectFile(Lang()), false}, {StoryFile(Lang()), true}};
    for (const auto& file : files) {
        const auto rows = RowsOf(file.path);
        for (std::size_t r = file.story ? 1 : 0; r < rows.size(); ++r) {
            EXPECT_EQ(RowFault(rows[r], file.story), "")
                << file.path.filename() << " row " << r << ": " << rows[r];
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FiveLanguages, LanguageTextFiles,
                         ::testing::Values("EN", "ES", "FR", "IT", "RU"),
                         [](const auto& info) { return info.param; });

TEST(EpisodeTextFileWording, LabelsWithAFixedWordingAreExact) {
    const struct {
        const char* lang;
        std::size_t row;
        const char* text;
    } cases[] = {
        {"EN", 14, "Play"},
        {"ES", 14, "Jugar"},
        {"FR", 14, "Jouer"},
        {"IT", 14, "Gioca"},
        {"RU", 14, "Играть"},
        {"EN", 15, "Reset"},
        {"EN", 16, "Are you sure?"},
        {"EN", 17, "All progress "},  // the trailing blank belongs to the line
        {"EN", 18, "will be lost."},
        {"IT", 15, "Reset"},
        {"IT", 16, "Sei sicuro?"},
        {"IT", 17, "I tuoi dati"},
        {"IT", 18, "saranno cancellati."},
    };
    for (const auto& c : cases) {
        const auto rows = RowsOf(ObjectFile(c.lang));
        ASSERT_GT(rows.size(), c.row) << c.lang;
        EXPECT_EQ(rows[c.row], c.text) << c.lang << " row " << c.row;
    }
}

TEST(EpisodeTextFileSet, OnlyTheFiveLanguagesOfThisEpisodeHaveTextFiles) {
    // German, Portuguese and Korean are accepted languages without texts, and sibling
    // episodes' files must not be found either: their absence is what the game expects.
    // Two capitals, "obj" or "testi", letters, ".txt" (plain code: std::regex trips GCC 12's
    // -O3 sanitizer build).
    auto isTextFileName = [](std::string_view n) {
        auto upper = [](char c) { return c >= 'A' && c <= 'Z'; };
        auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
        if (n.size() < 2 || !upper(n[0]) || !upper(n[1]) || !n.ends_with(".txt")) return false;
        n = n.substr(2, n.size() - 6);
        if (n.starts_with("obj"))
            n.remove_prefix(3);
        else if (n.starts_with("testi"))
            n.remove_prefix(5);
        else
            return false;
        return std::all_of(n.begin(), n.end(), letter);
    };
    std::set<std::string> found;
    for (const auto& entry : fs::directory_iterator(kDataDir)) {
        const std::string name = entry.path().filename().string();
        if (isTextFileName(name)) found.insert(name);
    }
    std::set<std::string> expected;
    for (const char* lang : {"EN", "ES", "FR", "IT", "RU"}) {
        expected.insert(std::string(lang) + "objtollard.txt");
        expected.insert(std::string(lang) + "testitollard.txt");
    }
    EXPECT_EQ(found, expected);
    for (const char* lang : {"DE", "PT", "KO"}) {
        EXPECT_FALSE(fs::exists(ObjectFile(lang))) << lang;
        EXPECT_FALSE(fs::exists(StoryFile(lang))) << lang;
    }
}

}  // namespace
