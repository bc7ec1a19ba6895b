#include "engine/code_place.h"

#include <string_view>

namespace eng {

std::string codePlace(const CodePlace& where) {
    // The file from its folder on ("core/inv_b.cpp"), the line, and the function's qualified
    // name without its return type and parameters.
    std::string_view file = where.file;
    size_t last = file.rfind('/');
    if (last != std::string_view::npos && last > 0) {
        size_t folder = file.rfind('/', last - 1);
        if (folder != std::string_view::npos) file.remove_prefix(folder + 1);
    }
    std::string_view fn = where.function;
    fn = fn.substr(0, fn.find('('));
    if (size_t space = fn.rfind(' '); space != std::string_view::npos) fn.remove_prefix(space + 1);
    std::string out(file);
    out.append(":").append(std::to_string(where.line)).append(" ").append(fn);
    return out;
}

}  // namespace eng
