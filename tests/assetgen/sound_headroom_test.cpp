// The generated sounds leave the mix its headroom: the music with two effects at their peaks
// together, or with the mirror's four bursts started at once, stays under full scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "sound_synth.h"

namespace {

using assetgen::synthesiseSound;

double peakOf(const std::string& role) {
    double peak = 0;
    for (float v : synthesiseSound(role, 1)) peak = std::max(peak, double(std::fabs(v)));
    return peak;
}

TEST(SoundHeadroom, EffectsOverTheMusicStayUnderFullScale) {
    const double music = peakOf("menu");
    double loudest = 0;
    std::string which;
    for (const char* role :
         {"door",   "key",    "inventory", "furniture", "click", "locked",    "knock", "turn",
          "chime",  "jingle", "release",   "sting",     "cut",   "mechanism", "drop",  "spare",
          "scrape", "note1",  "note2",     "note3",     "shot",  "shatter",   "grow",  "hop"}) {
        const double p = peakOf(role);
        if (p > loudest) {
            loudest = p;
            which = role;
        }
    }
    EXPECT_LT(music + 2 * loudest, 0.95) << "the music and two of " << which;
    EXPECT_LT(music + 4 * peakOf("burst"), 0.95) << "the music and the mirror's four bursts";
}

}  // namespace
