#pragma once
// The work both bare start-up programs do, from a list the process benchmark writes: "R PATH"
// reads a file whole, "J PATH" parses a file read before as JSON, "D PATH" decodes one read
// before as a picture. It is the game's own start-up stripped to its reads, its parse and the
// decodes of the pictures its first frame shows.
#include <string>
#include <vector>

#include "platform/image.h"

namespace bench {

// The decoded pictures, in list order; false with why in `error`.
bool doBareWork(const std::string& listFile, std::vector<plat::ImagePtr>& decoded,
                std::string& error);

}  // namespace bench
