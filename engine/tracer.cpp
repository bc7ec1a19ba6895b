/*
 * Sends trace lines, callback failures and data faults to the platform log through trace(), where
 * release mode silences them. Data faults are stored even then.
 */
#include "engine/tracer.h"

#include <exception>

#include "engine/script.h"

namespace eng {

void Tracer::trace(const std::string& line, CodePlace where) {
    if (!releaseMode) platform_.traceFrom(line, codePlace(where));
}

// Returns normally whether or not `fn` threw, so a caller's loop goes on to its next callback.
void Tracer::guarded(const Script* s, const char* callback, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        trace(std::string("uncaught error in ") + (s ? s->name() : "engine") + " (" + callback +
              "): " + e.what());
    } catch (...) {
        // Reached by thrown objects not derived from std::exception, which offer no message to
        // print.
        trace(std::string("uncaught error in ") + (s ? s->name() : "engine") + " (" + callback +
              ")");
    }
}

void Tracer::reportDataError(const std::string& line) {
    reportDataError(line, line);
}

void Tracer::reportDataError(const std::string& line, std::string kept) {
    trace(line);
    dataErrors_.push_back(std::move(kept));
}

}  // namespace eng
