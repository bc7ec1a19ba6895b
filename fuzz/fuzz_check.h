#pragma once
// What every fuzz target shares: a property check that stops the run with its reason, so
// libFuzzer keeps the input as a crash; and a count of the inputs that got past the reader's
// first refusal into the code the target is for, printed when the run ends, so that a run
// whose inputs never reach that code shows it (scripts/fuzz.sh reads the line).
#include <cstddef>
#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(cond)                                                                  \
    do {                                                                                  \
        if (!(cond)) {                                                                    \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond); \
            std::abort();                                                                 \
        }                                                                                 \
    } while (0)

namespace fuzz {

struct Reach {
    std::size_t ran = 0, reached = 0;
    ~Reach() {
        std::fprintf(stderr, "fuzz reach: %zu of %zu inputs reached the code under test\n", reached,
                     ran);
    }
};

inline Reach& reach() {
    static Reach counts;
    return counts;
}

// One input begins; `reached` says whether it got into the code under test.
inline void count(bool reached) {
    ++reach().ran;
    if (reached) ++reach().reached;
}

}  // namespace fuzz
