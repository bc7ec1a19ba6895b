#pragma once
// The connectivity probe, as a stand-in for the desktop: it contacts nothing. Whether its
// address counts as reachable is a setting; it reports once when started and once per change,
// as queued events delivered by pump().
#include <deque>
#include <functional>
#include <string>

namespace wrapper {

class ConnectivityMonitor {
  public:
    explicit ConnectivityMonitor(bool reachable) : reachable_(reachable) {}

    // Starts probing `address`; `report` gets each status.
    void start(const std::string& address, std::function<void(bool reachable)> report);
    // The network comes or goes (a test, the command line).
    void setReachable(bool reachable);
    void pump();

  private:
    bool reachable_;
    bool started_ = false;
    std::function<void(bool)> report_;
    std::deque<bool> reports_;
};

}  // namespace wrapper
