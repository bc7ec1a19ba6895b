#pragma once
// A scene's tasks: run-later and periodic callbacks the scripts schedule, each owned by its
// script's owner and dropped with it.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene_host.h"
#include "engine/script_owner.h"

namespace eng {

class Scene;
class Script;

class SceneTasks {
  public:
    SceneTasks(Scene& scene, SceneHost& host) : scene_(scene), host_(host) {}

    // Due `ms` from now, then every `periodMs` (0: once). A script whose owner is gone
    // schedules nothing.
    void add(Script* s, double ms, double periodMs, std::function<void()> fn);
    // Tasks whose owner still lives.
    size_t pending() const;
    // Runs the tasks due by `nowMicros`.
    void run(std::int64_t nowMicros);

  private:
    struct Task {
        ScriptOwner owner;
        std::int64_t due;
        double periodMs;  // 0 for run-later
        std::uint64_t seq;
        std::function<void()> fn;
        Script* script;
    };

    Scene& scene_;  // whether it still runs
    SceneHost& host_;
    std::vector<Task> tasks_;
    std::uint64_t seq_ = 0;
};

}  // namespace eng
