/*
 * Prepares the run's display, language and episode id from a short timer, reducing the device's
 * language to a code the game knows.
 */
#include "frontend/splash_sheet.h"

#include <array>
#include <string_view>

#include "engine/engine.h"

namespace frontend {

namespace {

constexpr std::array<std::string_view, 8> kKnownCodes{"it", "en", "ru", "pt",
                                                      "es", "de", "fr", "ko"};

std::string upper(std::string s) {
    // Shifts ASCII letters only, so the result does not depend on the locale.
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return s;
}

}  // namespace

std::string languageFromDevice(const std::string& deviceLanguage) {
    // "it-IT" is cut to "it" and gives "IT"; "zh", an upper-case "IT" and an empty string match no
    // code and give "EN".
    const std::string code = deviceLanguage.substr(0, 2);
    for (std::string_view known : kKnownCodes)
        if (code == known) return upper(code);
    return "EN";
}

void SceneEvents_48::init() {
    after(100, [this] { setUp(); });
}

void SceneEvents_48::setUp() {
    engine().platform().setScaleMode(plat::ScaleMode::ShowAllTop);
    devlang = engine().platform().deviceLanguage().substr(0, 2);
    game("LENGUAGE") = languageFromDevice(devlang.text());
    game("quenmar") = "tollard";
    // Holds for the rest of the run: every label, the panel and the caption draw in 632.
    engine().fonts().setLetterSpacing(632, -2);
}

}  // namespace frontend
