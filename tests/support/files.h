#pragma once
// Files as tests read them back.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// The whole file; "" when it cannot be read.
std::string readFile(const std::filesystem::path& path);
// The whole file; nothing when it cannot be opened.
std::optional<std::string> readFileIfThere(const std::filesystem::path& path);
// Each non-empty line parsed as JSON (a line that is not JSON is discarded(), for the test to
// report); `Json` nlohmann::ordered_json keeps each object's keys in their written order.
template <class Json = nlohmann::json>
std::vector<Json> jsonLines(const std::string& text) {
    std::vector<Json> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        if (end > start)
            lines.push_back(Json::parse(text.substr(start, end - start), nullptr, false));
        start = end + 1;
    }
    return lines;
}

}  // namespace testing_support
