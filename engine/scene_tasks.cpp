/*
 * Keeps delayed and repeating callbacks in one unsorted list and runs the due ones against the
 * time passed to run(). The owner is worked out once, in add(), and stored with the task. When it
 * dies, pending() stops counting the task at once, but the entry stays in the list until the next
 * run() erases it.
 */
#include "engine/scene_tasks.h"

#include <algorithm>

#include "engine/scene.h"
#include "engine/tracer.h"

namespace eng {

void SceneTasks::add(Script* s, double ms, double periodMs, std::function<void()> fn) {
    ScriptOwner o = ownerOf(s);
    if (!o.alive()) return;  // scheduling with a dead owner schedules nothing
    std::int64_t due = host_.nowMicros() + boundedMicros(ms * 1000.0);
    tasks_.push_back({o, due, periodMs, ++seq_, std::move(fn), s});
}

size_t SceneTasks::pending() const {
    return size_t(
        std::count_if(tasks_.begin(), tasks_.end(), [](const Task& t) { return t.owner.alive(); }));
}

void SceneTasks::run(std::int64_t now) {
    // Due tasks by due time, ties in scheduling order; tasks added meanwhile wait a frame.
    std::vector<Task> due;
    for (auto it = tasks_.begin(); it != tasks_.end();) {
        if (!it->owner.alive()) {
            it = tasks_.erase(it);
        } else if (it->due <= now) {
            // Due tasks leave the list before a callback runs, so a callback can call add()
            // without disturbing this iteration.
            due.push_back(std::move(*it));
            it = tasks_.erase(it);
        } else {
            ++it;
        }
    }
    std::stable_sort(due.begin(), due.end(), [](const Task& a, const Task& b) {
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    for (auto& t : due) {
        if (!scene_.running()) return;
        if (!t.owner.alive()) continue;
        host_.tracer().guarded(t.script, "task", t.fn);
        if (t.periodMs > 0 && t.owner.alive()) {
            // Counting from the old due time avoids drift: due 100000 with a 50 ms period gives
            // 150000 at now 120000. At now 400000 that is already past, so it becomes 400001 and
            // the missed turns are skipped.
            t.due += boundedMicros(t.periodMs * 1000.0);
            if (t.due <= now) t.due = now + 1;  // at most once per frame
            tasks_.push_back(std::move(t));
        }
    }
}

}  // namespace eng
