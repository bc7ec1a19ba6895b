// The bare headless start-up the game's is measured against: the same reads, the same parse and
// the decodes of the pictures the splash shows, then one line out. Links no SDL.
// Run: swingmere_bare_headless LIST  (see bare_work.h)
#include <iostream>

#include "bench/bare_work.h"

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    std::vector<plat::ImagePtr> decoded;
    std::string error;
    if (!bench::doBareWork(argv[1], decoded, error)) {
        std::cerr << error << '\n';
        return 1;
    }
    std::cout << "done " << decoded.size() << std::endl;
    return 0;
}
