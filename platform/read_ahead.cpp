/*
 * Reads a list of files on several threads into one slot per path, and hands each slot over at
 * most once. start joins the old readers before it replaces the paths, index and slots, and only
 * then makes new ones. Readers claim slots through an atomic counter, read without the lock and
 * publish the result under the mutex, which wakes a waiting take. The index has no lock, so start
 * and take must not overlap.
 */
#include "platform/read_ahead.h"

#include <algorithm>
#include <exception>
#include <system_error>

#include "platform/whole_file.h"

namespace plat {

ReadAhead::~ReadAhead() {
    stop();
}

void ReadAhead::stop() {
    // Readers look at the flag only between files, so a join can last as long as the read under
    // way. The flag is lowered after the joins, or the next readers would end at once.
    stopping_ = true;
    for (std::thread& t : readers_) t.join();
    readers_.clear();
    stopping_ = false;
}

void ReadAhead::start(const std::string& root, std::vector<std::string> paths, int readers) {
    stop();
    root_ = root;
    paths_ = std::move(paths);
    index_.clear();
    // emplace keeps the first index of a repeated path: for a, b, a the map holds a at 0, and slot
    // 2 is read but not handed over.
    for (size_t i = 0; i < paths_.size(); ++i) index_.emplace(paths_[i], i);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        slots_.assign(paths_.size(), Slot{});
    }
    next_ = 0;
    // At least one reader and no more than there are files: 3 readers for 2 files gives 2. The
    // inner max keeps the upper limit from dropping below 1 for an empty list.
    const int n = std::clamp(readers, 1, int(std::max<size_t>(paths_.size(), 1)));
    try {
        for (int i = 0; i < n && !paths_.empty(); ++i) readers_.emplace_back([this] { readAll(); });
    } catch (const std::system_error&) {
        // No thread to spare: those started read everything; with none, nothing is read ahead.
        if (readers_.empty()) index_.clear();
    }
}

void ReadAhead::readAll() {
    // Each reader takes the next file not yet taken by another, so the files come in order.
    for (size_t i = next_++; i < paths_.size() && !stopping_; i = next_++) {
        std::optional<std::string> bytes;
        bool failed = false;
        try {
            bytes = readWholeFile(root_ + "/" + paths_[i]);
        } catch (const std::exception&) {
            failed = true;  // no memory for it now: the caller reads it itself
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            slots_[i].bytes = std::move(bytes);
            slots_[i].failed = failed;
            slots_[i].read = true;
        }
        read_.notify_all();
    }
}

size_t ReadAhead::untaken() {
    std::lock_guard<std::mutex> lock(mutex_);
    return size_t(
        std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) { return !s.taken; }));
}

bool ReadAhead::take(const std::string& path, std::optional<std::string>& bytes) {
    auto it = index_.find(path);
    if (it == index_.end()) return false;
    std::unique_lock<std::mutex> lock(mutex_);
    Slot& slot = slots_[it->second];
    if (slot.taken) return false;
    // The wait lets the mutex go so that a reader can publish, and returns at once when the slot
    // was read earlier. It relies on start having emptied the index when no reader could be made.
    read_.wait(lock, [&] { return slot.read; });
    slot.taken = true;
    if (slot.failed) return false;
    bytes = std::move(slot.bytes);
    slot.bytes.reset();
    return true;
}

}  // namespace plat
