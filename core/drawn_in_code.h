#pragma once
// What the game draws that no text file holds: the bitmap font of each use by language, and the
// texts fixed in code. Header only and free of the engine: the asset generator reads it too, so
// each font it makes carries every letter of the texts the game draws in it.
#include <string_view>

namespace core {

// Every language code the scripts branch on.
inline constexpr std::string_view kLanguageCodes[] = {"EN", "ES", "FR", "IT",
                                                      "RU", "DE", "PT", "KO"};

enum class FontUse {
    Labels,        // captions, the menu's and the panel's labels
    MenuTitle,     // the menu's title
    Narration,     // the narrators and the text box
    Dialogue,      // the boy's lines
    Frame,         // the title card and the closing frame
    CloseUpLines,  // the lines of a close-up's list
    LockLetters,   // the letter lock's letters and the drawer's digits
};

struct FontsOfUse {
    FontUse use;
    int latin, russian, korean;  // Russian "RU", Korean "KO", every other code Latin
};

inline constexpr FontsOfUse kFontTable[] = {
    {FontUse::Labels, 632, 632, 631},      {FontUse::MenuTitle, 629, 632, 628},
    {FontUse::Narration, 629, 630, 628},   {FontUse::Dialogue, 457, 505, 502},
    {FontUse::Frame, 612, 613, 615},       {FontUse::CloseUpLines, 658, 658, 659},
    {FontUse::LockLetters, 609, 609, 609},
};

constexpr int fontFor(FontUse use, std::string_view language) {
    for (const FontsOfUse& f : kFontTable)
        if (f.use == use)
            return language == "RU" ? f.russian : language == "KO" ? f.korean : f.latin;
    return -1;
}

// The series name on the title card: in Cyrillic letters for Russian (stored in code-point
// form and drawn as it stands), in Latin ones for every other language.
inline constexpr std::string_view kSeriesName = "Grauvale";
inline constexpr std::string_view kCyrillicSeriesName =
    "~x0413~x0440~x0430~x0443~x0432~x0430~x043b~x0435";
// The sibling episode's start button shows its name, not its row.
inline constexpr std::string_view kRetornelLabel = "Retornel";
// Around the menu's title row, and before each line of a close-up's list.
inline constexpr std::string_view kMenuTitleOpen = "- ";
inline constexpr std::string_view kMenuTitleClose = " -";
inline constexpr std::string_view kListDash = "-";

struct TextInCode {
    std::string_view text;
    FontUse use;
    std::string_view language;  // "" for every language
};

inline constexpr TextInCode kTextsInCode[] = {
    {kSeriesName, FontUse::Frame, ""},         {kCyrillicSeriesName, FontUse::Frame, "RU"},
    {kRetornelLabel, FontUse::Labels, ""},     {kMenuTitleOpen, FontUse::MenuTitle, ""},
    {kMenuTitleClose, FontUse::MenuTitle, ""}, {kListDash, FontUse::CloseUpLines, ""},
};

}  // namespace core
