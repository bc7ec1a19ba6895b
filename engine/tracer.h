#pragma once
// The trace log as the engine and its parts write it: every line goes to the platform, whose
// log shows beside it the file, line and function that issued it (nothing in release mode);
// a script callback runs behind a catch boundary whose failures are traced; and the faults
// found in data files are kept for tests as well as traced.
#include <functional>
#include <string>
#include <vector>

#include "engine/code_place.h"
#include "platform/platform.h"

namespace eng {

class Script;

class Tracer {
  public:
    explicit Tracer(plat::Platform& platform) : platform_(platform) {}

    void trace(const std::string& line, CodePlace where = SWINGMERE_CODE_PLACE);
    // Runs a script's callback (`s` null for the engine's own); what escapes it is traced and
    // the game goes on.
    void guarded(const Script* s, const char* callback, const std::function<void()>& fn);
    // Traces a data fault (file and place in the line) and keeps it in dataErrors(), or keeps
    // `kept` there in its place.
    void reportDataError(const std::string& line);
    void reportDataError(const std::string& line, std::string kept);
    // Problems found in data files since start.
    const std::vector<std::string>& dataErrors() const { return dataErrors_; }

    bool releaseMode = false;

  private:
    plat::Platform& platform_;
    std::vector<std::string> dataErrors_;
};

}  // namespace eng
