/*
 * Checks the bullet's position every frame and, once it is past the burst line, puts shards in its
 * place and recycles it.
 */
#include "story/ending_bullet.h"

#include "core/sounds.h"
#include "engine/engine.h"

namespace story {

namespace {
constexpr int kShardLayer = 2;  // under the front layer's overlay, with the bullets
constexpr double kShardForce = 30;
}  // namespace

void ActorEvents_1016::init() {
    onFrame([this] { frame(); });
}

void ActorEvents_1016::frame() {
    eng::Actor* bullet = actor();
    if (!bullet || !(bullet->x() < kBurstX)) return;
    engine().playSound(core::sound::kShot);
    // Read once before the loop, so the shards all start from one point.
    const double x = bullet->x(), y = bullet->y();
    for (int i = 0; i < kShards; ++i) {
        eng::ActorRef ref = scene().createActor(kShard, x, y, eng::Place::Front);
        eng::Actor* shard = ref.get();
        if (!shard) continue;
        scene().moveToLayer(*shard, kShardLayer);
        // Each shard draws its own direction, so they spread; the force is the same.
        shard->applyImpulse(engine().randomInt(170, 240), kShardForce);
    }
    scene().recycle(self());
}

}  // namespace story
