#pragma once
// The secret cellar (cantinaSecret): the hook that takes the mandrake and the knife and then
// drips blood, the pool that fills with ten drops and sends the hook up and folds the panel,
// the panel and the hatch in front of the mirror, the mirror that leads into its slider
// close-up and breaks once that is solved, and the shards it breaks into. Drops and shards are
// dynamic bodies under the room's gravity; the pool only counts their contacts.
#include "core/item_use.h"
#include "engine/script.h"

namespace story {

// The hook, 948 `gancio`: 3 empty, 2 mandrake hung, 1 cut and dripping; gone at 0.
class ActorEvents_948 : public core::ItemTarget {
  public:
    ActorEvents_948();
    void init() override;

  private:
    void press();
    void drip();  // `gocciola`: one drop 200 ms on, then the next cycle 0.2-0.8 s after it
};

// The pool, 958 `sangueCantina`: grows by 10 % with each drop; the tenth fills it.
class ActorEvents_958 : public eng::Script {
  public:
    ActorEvents_958();
    void init() override;

    eng::Value dim;  // size in percent of the full pool
    eng::Value abi;  // still takes drops

  private:
    void takeDrop(eng::Actor& drop);
    void raiseHook();  // `su`
};

// The panel in front of the mirror, 950 `pannelloSpecchio`: gone once the pool has filled.
class ActorEvents_950 : public eng::Script {
  public:
    void init() override;
};

// The hatch over the mirror, 1007 `sportSpecchio`: gone once the mandrakes are solved.
class ActorEvents_1007 : public eng::Script {
  public:
    void init() override;
};

// The mirror, 952 `specchio`: 2 whole, 1 the sliders just solved (it breaks a second into the
// visit), gone at 0.
class ActorEvents_952 : public eng::Script {
  public:
    ActorEvents_952();
    void init() override;

    eng::Value ran;  // the size in percent drawn for the last shard

  private:
    void shatter();
};

// A shard of the mirror, 984 `mirrorShard`: fades out and is gone 1.4 s after it is made.
class ActorEvents_984 : public eng::Script {
  public:
    void init() override;
};

}  // namespace story
