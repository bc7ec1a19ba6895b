// Saves leave the frame: the writer thread writes the slot in the order the saves were made,
// only the newest of those still waiting, and whoever reads the slot or ends the game first
// waits for it.
#include "engine/save_writer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/save_game.h"
#include "tests/engine/engine_test_kit.h"

namespace engine_tests {
namespace {

// What the writer thread wrote, in order; `gate` holds each write until it opens.
struct Recorder {
    // Guards `written` and `open`; `started` is atomic because a test polls it without the lock.
    std::mutex m;
    std::vector<std::string> written;
    std::condition_variable cv;
    bool open = true;
    std::atomic<int> started = 0;
    bool write(const std::string& name, const std::string& contents) {
        // Counted before waiting at the gate, so a test can tell that a write has begun while it
        // is still held.
        ++started;
        std::unique_lock<std::mutex> lock(m);
        cv.wait(lock, [&] { return open; });
        written.push_back(name + "=" + contents);
        return true;
    }
    void setOpen(bool o) {
        {
            // The flag changes under the lock, so a write that has just found the gate closed
            // can't miss the notification before it sleeps.
            std::lock_guard<std::mutex> lock(m);
            open = o;
        }
        cv.notify_all();
    }
};

TEST(SaveWriter, SavesMadeWhileOneIsWrittenBecomeOnlyTheNewest) {
    Recorder r;
    // Declared after the recorder, so it is destroyed first and its callback never outlives what
    // it writes to.
    eng::SaveWriter writer(
        [&](const std::string& n, const std::string& c) { return r.write(n, c); });
    r.setOpen(false);
    // The loop below waits until this write has started. Otherwise a later save could replace "1"
    // while it still waited, and the expected first entry would be missing.
    writer.submit("slot", "1");
    while (r.started == 0) std::this_thread::yield();  // "1" is being written
    for (int i = 2; i <= 50; ++i) writer.submit("slot", std::to_string(i));
    r.setOpen(true);
    // Must come before the check, which reads `written` without taking the lock.
    writer.wait();
    EXPECT_EQ(r.written, (std::vector<std::string>{"slot=1", "slot=50"}));
}

// Held, the writer waits for wait(): what it writes then depends on the calls alone.
TEST(SaveWriter, AHeldWriterWritesOnlyAtAWaitTheNewestOfEachFile) {
    Recorder r;
    eng::SaveWriter writer(
        [&](const std::string& n, const std::string& c) { return r.write(n, c); });
    writer.hold(true);
    for (int i = 1; i <= 5; ++i) writer.submit(i % 2 ? "slot" : "other", std::to_string(i));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(r.started, 0);
    writer.wait();
    EXPECT_EQ(r.written, (std::vector<std::string>{"other=4", "slot=5"}));
    writer.submit("slot", "6");
    writer.wait();
    EXPECT_EQ(r.written.back(), "slot=6");
}

// However saves and writes interleave, the files are written in the order of their saves, and
// the last write of each file is its newest save.
TEST(SaveWriter, TheNewestSaveAlwaysWinsAndOrderIsKept) {
    std::mt19937 rng(20261226);
    for (int round = 0; round < 20; ++round) {
        std::mutex m;
        std::vector<std::pair<std::string, int>> written;
        // The writer thread draws its pauses from a generator of its own: one generator used on
        // two threads would be a race of the test's own.
        eng::SaveWriter writer([&, writerRng = std::mt19937(round)](const std::string& n,
                                                                    const std::string& c) mutable {
            std::this_thread::sleep_for(std::chrono::microseconds(writerRng() % 200));
            std::lock_guard<std::mutex> lock(m);
            written.emplace_back(n, std::stoi(c));
            return true;
        });
        const int saves = 200;
        for (int i = 1; i <= saves; ++i) {
            writer.submit(i % 3 ? "slot" : "other", std::to_string(i));
            if (rng() % 4 == 0) std::this_thread::sleep_for(std::chrono::microseconds(rng() % 100));
        }
        writer.wait();
        std::map<std::string, int> last;
        int previous = 0;
        for (const auto& [name, n] : written) {
            EXPECT_GT(n, previous) << "written out of order";
            previous = n;
            last[name] = n;
        }
        EXPECT_EQ(last["slot"], saves - (saves % 3 == 0 ? 1 : 0));
        EXPECT_EQ(last["other"], saves - saves % 3);
    }
}

TEST(SaveWriter, EndingTheWriterWritesWhatStillWaits) {
    Recorder r;
    std::thread opener;  // joined before r goes: it touches r to the end of setOpen
    {
        eng::SaveWriter writer(
            [&](const std::string& n, const std::string& c) { return r.write(n, c); });
        r.setOpen(false);
        writer.submit("slot", "a");
        writer.submit("slot", "b");
        opener = std::thread([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            r.setOpen(true);
        });
    }  // the writer's end waits for the gate to open
    opener.join();
    ASSERT_FALSE(r.written.empty());
    EXPECT_EQ(r.written.back(), "slot=b");
}

class SaveSlotWriter : public EngineTest {};

TEST_F(SaveSlotWriter, ALoadRightAfterASaveReadsThatSave) {
    engine().attributes().set("SELEZ", "chiave");
    engine().save();
    engine().attributes().set("SELEZ", "z");
    core::loadGame(engine());
    EXPECT_EQ(engine().attributes().get("SELEZ").text(), "chiave");
}

TEST_F(SaveSlotWriter, AFailedWriteIsTracedOnceAndKeepsTheOldSlot) {
    engine().attributes().set("SELEZ", "old");
    engine().save();
    engine().waitForSaves();
    const auto before = platform().readData(eng::GameAttributes::kSlotFile);
    ASSERT_TRUE(before);
    platform().failWrites = true;
    engine().attributes().set("SELEZ", "new");
    engine().save();
    engine().waitForSaves();
    EXPECT_EQ(platform().readData(eng::GameAttributes::kSlotFile), before);
    int lines = 0;
    for (const std::string& t : platform().traces) lines += t == eng::GameAttributes::kSaveFailed;
    EXPECT_EQ(lines, 1);
}

TEST_F(SaveSlotWriter, TheEngineWritesItsLastSaveBeforeItEnds) {
    engine().attributes().set("SELEZ", "last");
    engine().save();
    engine_.reset();
    auto slot = platform().readData(eng::GameAttributes::kSlotFile);
    ASSERT_TRUE(slot);
    EXPECT_NE(slot->find("\"SELEZ\":\"last\""), std::string::npos) << *slot;
}

}  // namespace
}  // namespace engine_tests
