/*
 * Turns argv into Options in two stages: the command-line parser fills in raw values, then
 * parseOptions checks numbers, the language code and which options may go together. The first
 * problem found ends the work with a one-line error. Options are filled in along the way, so after
 * false the struct may be partly changed and should not be used.
 */
#include "app/options.h"

#include <cctype>
#include <charconv>

#include "platform/command_line.h"

namespace app {

namespace {

bool parseWholeNumber(const std::string& s, long& out) {
    if (s.empty()) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // Both tests are needed: from_chars stops at the first character it cannot use, so "12ms"
    // would pass as 12 without the end check. A number too large for long is reported through ec.
    return ec == std::errc() && end == s.data() + s.size();
}

// A language code: letters, then optional "-" or "_" separated letters or digits ("pt-BR").
bool isLanguageCode(const std::string& s) {
    // Only the first character has to be a letter; "pt-BR" passes and "-pt" does not.
    if (s.empty() || s.size() > 35 || !std::isalpha(static_cast<unsigned char>(s[0]))) return false;
    for (char c : s) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return false;
    }
    return true;
}

}  // namespace

bool parseOptions(int argc, char** argv, Options& o, std::string& error) {
    std::string after, seed;
    // The checks below read an empty string as an option not given, so an empty value has to count
    // as missing here.
    plat::CommandLine line(/*emptyIsMissing=*/true);
    line.flag("-h,--help", o.help);
    line.flag("--headless", o.headless);
    line.value("--screenshot", o.screenshot);
    line.value("--after", after);
    line.value("--data-dir", o.dataDir);
    line.value("--lang", o.lang);
    line.value("--script", o.script);
    line.value("--dump", o.dump);
    line.value("--assets", o.assets);
    line.value("--seed", seed);
    if (auto wrong = line.parse(argc, argv)) {
        error = wrong->kind == plat::CommandLineError::Kind::UnknownOption
                    ? "unknown option '" + wrong->option + "'"
                    : wrong->option + " needs a value";
        return false;
    }
    if (!after.empty()) {
        long ms = 0;
        if (!parseWholeNumber(after, ms) || ms < 0) {
            error = "--after takes a whole number of milliseconds, not '" + after + "'";
            return false;
        }
        o.afterMs = ms;
    }
    if (!o.lang.empty() && !isLanguageCode(o.lang)) {
        error = "--lang takes a language code such as en or pt-BR, not '" + o.lang + "'";
        return false;
    }
    // Without --seed the default in Options stays. Zero is allowed, a negative number is not.
    if (!seed.empty() && (!parseWholeNumber(seed, o.seed) || o.seed < 0)) {
        error = "--seed takes a whole number, not '" + seed + "'";
        return false;
    }
    // Help skips the pairing checks below, so --help with a lone --after 5 still succeeds, but a
    // malformed value above has already failed.
    if (o.help) return true;
    // afterMs is optional so that --after 0 differs from no --after at all. The screenshot run
    // reads the value without testing it and relies on this check.
    if (!o.screenshot.empty() && !o.afterMs) {
        error = "--screenshot needs --after MS";
        return false;
    }
    if (o.afterMs && o.screenshot.empty()) {
        error = "--after only goes with --screenshot";
        return false;
    }
    if (!o.dump.empty() && o.script.empty()) {
        error = "--dump only goes with --script";
        return false;
    }
    if (!o.script.empty() && !o.screenshot.empty()) {
        error = "--script and --screenshot cannot be used together";
        return false;
    }
    return true;
}

std::string helpText() {
    return R"(Usage: swingmere [options]

Plays Swingmere in an 800x480 window. Where no display is available it says so and runs
headless.

Options:
  --help               Show this text and exit.
  --headless           Run with no window and no sound device, paced by the real clock.
  --screenshot FILE    Play MS milliseconds of simulated time (see --after), write what the
  --after MS           stage shows as an 800x480 PNG to FILE and exit. Needs no display.
  --script FILE        Play a script of steps on the simulated clock with no window, writing
                       one JSON line per dump step and one at the end (see the README).
  --dump FILE          Write the script's JSON lines to FILE instead of standard output.
  --data-dir DIR       Keep the save and the log (swingmere.log) in DIR instead of the user's
                       data folder.
  --lang CODE          Use language CODE (en, it, pt-BR, ...) instead of the system's.
  --assets DIR         Read the game's assets from DIR/assets instead of those found from
                       this program's place (../share/swingmere beside an installed bin/,
                       else the build tree's).
  --seed N             Seed chance in a scripted run or screenshot (default 1), so the same
                       script plays the same way every time.

Exit codes: 0 done, 1 no assets found or a screenshot or script output could not be written,
2 a bad command line or a bad script line.
)";
}

}  // namespace app
