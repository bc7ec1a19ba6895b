#pragma once
// Where in the code a trace line was issued, and how the log names that place.
#if __has_include(<source_location>)
#include <source_location>
#endif
#include <string>

namespace eng {

// Where in the code a line was issued. SWINGMERE_CODE_PLACE as a default argument names the
// caller: through std::source_location where the standard library has it, otherwise (clang 14
// over libstdc++ 12) through the compiler's built-ins, which name the function without its
// class or namespace.
struct CodePlace {
    const char* file = "";
    unsigned line = 0;
    const char* function = "";
#if defined(__cpp_lib_source_location)
    static constexpr CodePlace from(const std::source_location& where) {
        return {where.file_name(), where.line(), where.function_name()};
    }
#endif
};
#if defined(__cpp_lib_source_location)
#define SWINGMERE_CODE_PLACE (::eng::CodePlace::from(std::source_location::current()))
#else
#define SWINGMERE_CODE_PLACE \
    (::eng::CodePlace{__builtin_FILE(), unsigned(__builtin_LINE()), __builtin_FUNCTION()})
#endif

// The place for the log: "core/inv_b.cpp:42 core::InvB::init".
std::string codePlace(const CodePlace& where);

}  // namespace eng
