#include "platform/command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <string_view>

namespace plat {

CommandLine::CommandLine(bool emptyIsMissing)
    : app_(std::make_unique<CLI::App>()), emptyIsMissing_(emptyIsMissing) {
    app_->set_help_flag();  // the programs' own --help
    app_->allow_extras();   // collected, so that an unknown word is reported as it was given
    app_->option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
}

CommandLine::~CommandLine() = default;

void CommandLine::flag(const std::string& names, bool& out) {
    app_->add_flag(names, out);
    for (const std::string& name : CLI::detail::split(names, ',')) flags_.push_back(name);
}

void CommandLine::value(const std::string& name, std::string& out) {
    app_->add_option(name, out);
    valued_.push_back(name);
}

void CommandLine::values(const std::string& name, std::vector<std::string>& out) {
    // One value each time it is given ("--alert a stray" gives one alert and a stray word).
    app_->add_option(name, out)->allow_extra_args(false)->multi_option_policy(
        CLI::MultiOptionPolicy::TakeAll);
    valued_.push_back(name);
}

// What CLI11 would read otherwise: a flag takes no value, so "--headless=1" is no option of
// ours (CLI11 would read it as a setting of the flag); and "--lang=" gives the option an empty
// value, where CLI11 would take the word after it. The word after an option of one value is that
// value, whatever it holds.
CommandLine::Words CommandLine::readAhead(int argc, char** argv) const {
    auto known = [](const std::vector<std::string>& names, std::string_view word) {
        return std::find(names.begin(), names.end(), word) != names.end();
    };
    Words out;
    bool options = true;
    for (int i = 0; i < argc; ++i) {
        const std::string_view word = argv[i];
        out.words.emplace_back(word);
        if (i == 0 || !options) continue;
        if (word == "--") {
            options = false;
        } else if (known(valued_, word)) {
            if (i + 1 == argc) continue;
            out.words.emplace_back(argv[++i]);
            if (out.words.back().empty() && !out.emptyValue) out.emptyValue = std::string(word);
        } else if (size_t eq = word.find('='); eq != std::string_view::npos) {
            const std::string_view name = word.substr(0, eq);
            if (known(flags_, name) && !out.flagWithValue) out.flagWithValue = std::string(word);
            if (known(valued_, name) && eq + 1 == word.size()) {
                out.words.back() = name;  // read as the option and an empty word
                out.words.emplace_back();
                if (!out.emptyValue) out.emptyValue = std::string(name);
            }
        }
    }
    return out;
}

std::optional<CommandLineError> CommandLine::parse(int argc, char** argv) {
    using Kind = CommandLineError::Kind;
    auto unknown = [&]() -> std::optional<CommandLineError> {
        std::vector<std::string> extras = app_->remaining();
        if (extras.empty()) return std::nullopt;
        return CommandLineError{Kind::UnknownOption, extras.front()};
    };
    Words read = readAhead(argc, argv);
    if (read.flagWithValue) return CommandLineError{Kind::UnknownOption, *read.flagWithValue};
    std::vector<char*> words;
    for (std::string& w : read.words) words.push_back(w.data());
    try {
        app_->parse(int(words.size()), words.data());
    } catch (const CLI::ArgumentMismatch& e) {
        // An option that takes a value takes the next word whatever it is, so one lacks it only
        // at the end, after every unknown word. CLI11 names the option before a colon.
        if (auto u = unknown()) return u;
        std::string what = e.what();
        return CommandLineError{Kind::MissingValue, what.substr(0, what.find(':'))};
    } catch (const CLI::ParseError& e) {
        if (auto u = unknown()) return u;
        return CommandLineError{Kind::UnknownOption, e.what()};
    }
    if (auto u = unknown()) return u;
    // An empty value anywhere, also one that a later value of the option would replace.
    if (emptyIsMissing_ && read.emptyValue)
        return CommandLineError{Kind::MissingValue, *read.emptyValue};
    return std::nullopt;
}

}  // namespace plat
