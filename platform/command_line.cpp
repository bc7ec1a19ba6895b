#include "platform/command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>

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
    singles_.emplace_back(name, &out);
    valued_.push_back(name);
}

void CommandLine::values(const std::string& name, std::vector<std::string>& out) {
    // One value each time it is given ("--alert a stray" gives one alert and a stray word).
    app_->add_option(name, out)->allow_extra_args(false)->multi_option_policy(
        CLI::MultiOptionPolicy::TakeAll);
    valued_.push_back(name);
}

// A flag takes no value: "--headless=1" is no option of ours (CLI11 would read it as a setting
// of the flag). A word after an option of one value is that value, whatever it holds.
std::optional<std::string> CommandLine::flagWithValue(int argc, char** argv) const {
    auto known = [](const std::vector<std::string>& names, const std::string& word) {
        return std::find(names.begin(), names.end(), word) != names.end();
    };
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--") return std::nullopt;
        if (known(valued_, word)) {
            ++i;
            continue;
        }
        size_t eq = word.find('=');
        if (eq != std::string::npos && known(flags_, word.substr(0, eq))) return word;
    }
    return std::nullopt;
}

std::optional<CommandLineError> CommandLine::parse(int argc, char** argv) {
    using Kind = CommandLineError::Kind;
    auto unknown = [&]() -> std::optional<CommandLineError> {
        std::vector<std::string> extras = app_->remaining();
        if (extras.empty()) return std::nullopt;
        return CommandLineError{Kind::UnknownOption, extras.front()};
    };
    if (auto word = flagWithValue(argc, argv)) return CommandLineError{Kind::UnknownOption, *word};
    try {
        app_->parse(argc, argv);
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
    if (emptyIsMissing_) {
        for (const auto& [name, out] : singles_)
            if (app_->count(name) > 0 && out->empty())
                return CommandLineError{Kind::MissingValue, name};
    }
    return std::nullopt;
}

}  // namespace plat
