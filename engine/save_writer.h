#pragma once
// Writes the user data files (the save slot) on a thread of its own, so the frame that saves
// only turns the attributes into text and hands it over. One writer thread writes the files in
// the order they were handed over; a file handed over again while its previous text still waits
// is written once, with the newest text, in the newest one's turn. Each write keeps the storage's
// guarantees (temporary file, flush to disk, rename), so a crash leaves the old file or the new
// one, whole.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace eng {

class SaveWriter {
  public:
    // Writes one file whole; false on failure. Called on the writer thread only.
    using WriteFn = std::function<bool(const std::string& name, const std::string& contents)>;

    explicit SaveWriter(WriteFn write);
    // Writes what is still waiting, then stops the thread.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // Hands a file's text to the writer and returns at once.
    void submit(const std::string& name, std::string contents);
    // Returns once every text handed over so far has been written (or has failed).
    void wait();
    // Held, the writer writes nothing until wait() (or the end): the texts handed over meanwhile
    // coalesce as usual, so what is written, and when, depends on the calls alone.
    void hold(bool held);
    // The files whose write failed since the last call, oldest first.
    std::vector<std::string> takeFailures();

  private:
    void run();

    WriteFn write_;
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<std::pair<std::string, std::string>> pending_;  // name, newest text
    bool busy_ = false;
    bool stopping_ = false;
    bool held_ = false;
    int waiting_ = 0;  // wait() calls under way: they release held texts
    std::vector<std::string> failures_;
    std::thread thread_;  // started by the first submit
};

}  // namespace eng
