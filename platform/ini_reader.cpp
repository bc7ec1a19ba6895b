#include "platform/ini_reader.h"

#include <ini.h>

#include <exception>
#include <mutex>
#include <string>

namespace plat {

namespace {

std::string_view trim(std::string_view s) {
    const char* blanks = " \t\r\n";
    size_t b = s.find_first_not_of(blanks);
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(blanks);
    return s.substr(b, e - b + 1);
}

// inih's defaults would cut a value at " ;", join indented lines to the value above and split a
// line longer than 200 bytes; the settings hold web addresses of any length, read whole.
void configureOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        ini_allow_inline_comments = false;
        ini_allow_multiline = false;
        ini_use_stack = false;
        ini_allow_realloc = true;
        ini_max_line = 1 << 20;
    });
}

struct Reading {
    const IniValue& onValue;
    std::exception_ptr failure;
};

int onLine(void* user, const char* section, const char* name, const char* value) {
    auto& reading = *static_cast<Reading*>(user);
    if (reading.failure) return 1;
    std::string_view v = trim(value ? value : "");
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    // No exception may cross inih's C frames: it is kept and rethrown once the text is read.
    try {
        reading.onValue(trim(section), trim(name), v);
    } catch (...) {
        reading.failure = std::current_exception();
    }
    return 1;
}

}  // namespace

void readIni(std::string_view text, const IniValue& onValue) {
    configureOnce();
    Reading reading{onValue, nullptr};
    const std::string copy(text);  // inih reads up to a NUL
    ini_parse_string(copy.c_str(), onLine, &reading);
    if (reading.failure) std::rethrow_exception(reading.failure);
}

}  // namespace plat
