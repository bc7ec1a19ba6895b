#include "engine/save_writer.h"

#include <algorithm>

namespace eng {

SaveWriter::SaveWriter(WriteFn write) : write_(std::move(write)) {}

SaveWriter::~SaveWriter() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
}

void SaveWriter::submit(const std::string& name, std::string contents) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // A text of the same file still waiting is not written at all: the newest takes its
        // turn at the back, so the files are written in the order of their latest saves.
        auto waiting = std::find_if(pending_.begin(), pending_.end(),
                                    [&](const auto& p) { return p.first == name; });
        if (waiting != pending_.end()) pending_.erase(waiting);
        pending_.emplace_back(name, std::move(contents));
        // Started on first use, so a run that never saves has no thread.
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    }
    wake_.notify_one();
}

void SaveWriter::wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    ++waiting_;
    wake_.notify_one();
    idle_.wait(lock, [&] { return pending_.empty() && !busy_; });
    --waiting_;
}

void SaveWriter::hold(bool held) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        held_ = held;
    }
    wake_.notify_one();
}

std::vector<std::string> SaveWriter::takeFailures() {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::exchange(failures_, {});
}

void SaveWriter::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock,
                   [&] { return stopping_ || (!pending_.empty() && (!held_ || waiting_ > 0)); });
        if (pending_.empty()) return;  // stopping, and everything is written
        auto [name, contents] = std::move(pending_.front());
        pending_.pop_front();
        busy_ = true;
        lock.unlock();
        bool ok = write_(name, contents);
        lock.lock();
        busy_ = false;
        if (!ok) failures_.push_back(name);
        if (pending_.empty()) idle_.notify_all();
    }
}

}  // namespace eng
