// A game killed while it saves keeps its save: a child process that saves again and again is
// killed outright (SIGKILL) at random moments, and each time the slot is absent or whole and
// exactly a state that was saved. Killed right after a save returns, the slot holds the save
// before it or that save, whole. Each run is bounded by time, not by a number of kills.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "engine/engine.h"
#include "platform/headless/headless_platform.h"
#include "support/game_fixture.h"

namespace engine_tests {
namespace {

using Clock = std::chrono::steady_clock;

// The attributes of save number n: a counter and some bulk, so a write takes long enough for
// kills to land inside it.
void setState(eng::GameAttributes& attrs, long n) {
    attrs.set("saveNumber", double(n));
    attrs.set("bulk", std::string(16 * 1024 + size_t(n % 97), char('a' + n % 26)));
}

// The exact text save number n writes.
std::string slotTextOf(long n) {
    eng::GameAttributes attrs;
    setState(attrs, n);
    return *attrs.slotText([](const std::string&) {});
}

// Checks the slot after a kill: absent, or whole and equal to the text of the save it names.
// Returns the save number it holds (0 when absent).
long checkSlot(plat::RecordingPlatform& reader, int kill) {
    std::optional<std::string> slot = reader.readData(eng::GameAttributes::kSlotFile);
    if (!slot) return 0;
    nlohmann::json doc = nlohmann::json::parse(*slot, nullptr, false);
    EXPECT_FALSE(doc.is_discarded()) << "kill " << kill << " left a slot that is not JSON";
    if (doc.is_discarded() || !doc.contains("saveNumber") || !doc["saveNumber"].is_number()) {
        ADD_FAILURE() << "kill " << kill << " left a slot with no save number";
        return -1;
    }
    long n = doc["saveNumber"].get<long>();
    EXPECT_EQ(*slot, slotTextOf(n)) << "kill " << kill << " left save " << n << " not whole";
    return n;
}

// Forks a child that runs `body` on an engine over `dataDir`; it never returns in the child.
template <class Body>
pid_t spawnSaver(const std::string& dataDir, Body body) {
    pid_t pid = fork();
    if (pid != 0) return pid;
    alarm(20);  // a child the test forgot dies on its own
    plat::RecordingPlatform platform(SWINGMERE_ASSET_ROOT, dataDir);
    eng::Engine engine(platform);
    body(engine);
    _exit(0);
}

TEST(SaveKill, KilledAtRandomWhileSavingTheSlotIsAbsentOrASavedState) {
    testing_support::TempDir dir;
    plat::RecordingPlatform reader(SWINGMERE_ASSET_ROOT, dir.path());
    std::mt19937 rng(1512);
    const auto deadline = Clock::now() + std::chrono::seconds(4);
    long base = 0;  // each child numbers its saves after the previous child's
    int kills = 0;
    while (Clock::now() < deadline && kills < 300 && !testing::Test::HasFailure()) {
        const long first = base + 1;
        pid_t child = spawnSaver(dir.path(), [first](eng::Engine& engine) {
            for (long n = first;; ++n) {
                setState(engine.attributes(), n);
                engine.save();
                if (n % 8 == 0) engine.waitForSaves();  // now and then a write runs alone
            }
        });
        ASSERT_GT(child, 0) << "fork failed";
        std::this_thread::sleep_for(std::chrono::microseconds(rng() % 15000));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the child ended before the kill";
        ++kills;
        long held = checkSlot(reader, kills);
        base = std::max(base, held) + 1000000;
    }
    RecordProperty("kills", kills);
    EXPECT_GT(kills, 20) << "too few kills in the time given to judge";
}

TEST(SaveKill, KilledRightAfterASaveReturnsTheOldOrTheNewSlotIsWhole) {
    testing_support::TempDir dir;
    plat::RecordingPlatform reader(SWINGMERE_ASSET_ROOT, dir.path());
    std::mt19937 rng(2612);
    const auto deadline = Clock::now() + std::chrono::seconds(2);
    int kills = 0;
    for (long n = 1; Clock::now() < deadline && kills < 200 && !testing::Test::HasFailure();
         n += 2) {
        const unsigned spin = rng() % 300;  // microseconds between the save's return and the kill
        pid_t child = spawnSaver(dir.path(), [n, spin](eng::Engine& engine) {
            setState(engine.attributes(), n);
            engine.save();
            engine.waitForSaves();  // the old slot is on disk
            setState(engine.attributes(), n + 1);
            engine.save();
            const auto until = Clock::now() + std::chrono::microseconds(spin);
            while (Clock::now() < until) {
            }
            raise(SIGKILL);
        });
        ASSERT_GT(child, 0) << "fork failed";
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ++kills;
        long held = checkSlot(reader, kills);
        EXPECT_TRUE(held == n || held == n + 1)
            << "the slot holds save " << held << ", not " << n << " or " << n + 1;
    }
    RecordProperty("kills", kills);
    EXPECT_GT(kills, 20) << "too few kills in the time given to judge";
}

}  // namespace
}  // namespace engine_tests
