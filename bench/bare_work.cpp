/*
 * Works through the list line by line, keeping the bytes read in a map by path so that parsing and
 * decoding run from memory, and stops at the first failure.
 */
#include "bench/bare_work.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/png.h"
#include "platform/whole_file.h"

namespace bench {

bool doBareWork(const std::string& listFile, std::vector<plat::ImagePtr>& decoded,
                std::string& error) {
    std::ifstream list(listFile);
    if (!list) {
        error = "cannot read " + listFile;
        return false;
    }
    std::map<std::string, std::string> files;
    for (std::string line; std::getline(list, line);) {
        if (line.size() < 3) continue;
        const char what = line[0];
        const std::string path = line.substr(2);
        if (what == 'R') {
            // An unreadable file is kept as empty text, so it shows up only when a J line fails to
            // parse it.
            files[path] = plat::readWholeFile(path).value_or("");
        } else if (what == 'J') {
            if (nlohmann::json::parse(files[path], nullptr, false).is_discarded()) {
                error = path + " is no JSON";
                return false;
            }
        } else if (what == 'D') {
            // Pushed before the check: after a failed decode the list ends with a null picture.
            decoded.push_back(plat::decodePng(files[path]));
            if (!decoded.back()) {
                error = path + " is no picture";
                return false;
            }
        }
    }
    return true;
}

}  // namespace bench
