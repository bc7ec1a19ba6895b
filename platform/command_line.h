#pragma once
// The command lines of `swingmere` and `swingmere-host`, on CLI11: flags and options of one
// value ("--lang it" or "--lang=it"), the last of a repeated option winning unless it gathers
// every value. `--help` is a flag like the others: each program prints its own text.
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace plat {

struct CommandLineError {
    enum class Kind { UnknownOption, MissingValue };
    Kind kind;
    std::string option;  // as given: "--bogus", "stray", "--lang"
};

class CommandLine {
  public:
    // With `emptyIsMissing`, an empty value ("--lang ''", "--lang=") counts as no value at all,
    // even where the option is given again later.
    explicit CommandLine(bool emptyIsMissing);
    ~CommandLine();
    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;

    // `names` as CLI11 reads them: "--headless", "-h,--help".
    void flag(const std::string& names, bool& out);
    void value(const std::string& name, std::string& out);
    void values(const std::string& name, std::vector<std::string>& out);  // every one, in order

    // Reads argv (argv[0] the program); the first thing wrong, if any, with unknown options
    // before missing values.
    std::optional<CommandLineError> parse(int argc, char** argv);

  private:
    struct Words {
        std::vector<std::string> words;            // argv as CLI11 is to read it
        std::optional<std::string> flagWithValue;  // the first: "--headless=1"
        std::optional<std::string> emptyValue;     // the first option given an empty value
    };
    Words readAhead(int argc, char** argv) const;

    std::unique_ptr<CLI::App> app_;
    bool emptyIsMissing_;
    std::vector<std::string> flags_, valued_;  // every name of a flag, of an option with values
};

}  // namespace plat
