#pragma once
// What a running scene's parts (its listeners, tasks and drawing) use of the engine that runs
// them, and nothing more: the frame clock, the trace log, the pointer as the input phase left
// it, the controls by name, and the resource map and data. The engine is the one host in play; a
// test may stand in for it.
#include <cstdint>
#include <vector>

namespace eng {

class ResourceData;
class ResourceMap;
class StageInput;
class Tracer;
struct Control;

class SceneHost {
  public:
    // The current frame's time.
    virtual std::int64_t nowMicros() const = 0;
    virtual Tracer& tracer() = 0;
    virtual const StageInput& input() const = 0;
    virtual const std::vector<Control>& controls() const = 0;
    virtual ResourceMap& resourceMap() = 0;
    virtual const ResourceData& resourceData() const = 0;

  protected:
    ~SceneHost() = default;
};

}  // namespace eng
