// Fade lengths from a save that no clock can hold, played by the swingmere binary from
// tests/play/hostile_fades.script. Under the sanitizer passes an unbounded conversion of one
// would stop the binary; here the hall fades out for as long as the clock takes, or not at all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/script_run_suite.h"

namespace {

class HostileFades : public testing_support::ScriptRunSuite<HostileFades> {
  public:
    static constexpr const char* kScript = "hostile_fades.script";
    static constexpr size_t kLines = 5;
};

TEST_F(HostileFades, TooLongFadesKeepTheHallAndNoLengthSwitchesAtOnce) {
    std::vector<std::string> labels, scenes;
    for (size_t i = 0; i + 1 < dumps.size(); ++i) {
        labels.push_back(dumps[i]["label"]);
        scenes.push_back(dumps[i]["scene"]["name"]);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"beyond", "past_exact", "nan", "negative"}));
    EXPECT_EQ(scenes, (std::vector<std::string>{"STARTtollard", "STARTtollard", "corridoio2",
                                                "corridoio2"}));
}

}  // namespace
