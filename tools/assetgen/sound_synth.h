#pragma once
// Short synthesised sounds, one recipe per role (click, door, key, chime, mechanism, knock...),
// and the looping menu music. Mono, kSampleRate, samples in [-1, 1].
#include <string>
#include <vector>

namespace assetgen {

constexpr int kSampleRate = 22050;

// Known roles have their own recipe; an unknown role gets a plain short tone. `seed` makes
// the noise of each sound its own and the same on every build.
std::vector<float> synthesiseSound(const std::string& role, unsigned seed);

// True for the roles synthesiseSound has a recipe for.
bool knownSoundRole(const std::string& role);

}  // namespace assetgen
