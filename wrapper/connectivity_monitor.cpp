/*
 * Status reports wait in a queue until pump() passes them to the callback, oldest first; a change
 * before start() queues nothing and only sets the status that start() will report.
 */
#include "wrapper/connectivity_monitor.h"

namespace wrapper {

void ConnectivityMonitor::start(const std::string&, std::function<void(bool)> report) {
    if (started_) return;
    started_ = true;
    report_ = std::move(report);
    reports_.push_back(reachable_);
}

void ConnectivityMonitor::setReachable(bool reachable) {
    if (reachable == reachable_) return;
    reachable_ = reachable;
    if (started_) reports_.push_back(reachable_);
}

void ConnectivityMonitor::pump() {
    while (!reports_.empty()) {
        bool r = reports_.front();
        reports_.pop_front();
        if (report_) report_(r);
    }
}

}  // namespace wrapper
