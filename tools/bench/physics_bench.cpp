/*
 * Times one physics step in a world of 12 fighter bodies and 30 crates lined up over a single
 * ground slab. The world is built once, before the loop, so an iteration holds just one upward hit
 * and one step of fixed length.
 */
#include "bench/figure.h"
#include "combat/health/hit_rule.h"
#include "combat/health/mob_parameter.h"
#include "engine/scene/asset_store.h"
#include "engine/scene/world.h"
#include "harness/source_folder.h"

namespace vf {
namespace {

/// The worst that a fight asks of physics: every figure limp, and everything tossed too often to fall asleep.
void StepOfRagdolls(benchmark::State& state) {
    constexpr int kFigures = 12;
    constexpr int kCrates = 30;

    World world({.assetFolder = SourceAssetFolder()});
    world.Assets().Files().Add("ground", "{layer: Terrain, position: [0, -1, 0], BoxCollider: {size: [400, 2, 40]}}");
    Instantiate(&world.Assets().Require<Node>("ground"));
    std::vector<MobParameter*> bodies;
    for (int i = 0; i < kFigures + kCrates; ++i) {
        const Node& original =
            world.Assets().Require<Node>(i < kFigures ? "templates/fighters/body" : "templates/props/crate");
        bodies.push_back(Instantiate(&original, {2 * i, 1, 0}, kNoRotation)->Get<MobParameter>());
        bodies.back()->live(1e9f);
    }
    for (int step = 0; state.KeepRunning(); ++step) {
        // The hits go round the row: step 0 tosses body 0, step 41 the last crate, and step 42
        // body 0 again. Both templates need at least one aim marker for front().
        MobParameter& tossed = *bodies[step % bodies.size()];
        ApplyHeavyHit(*tossed.aimMarkers.front(), 0, kUp * 6000.0f);
        world.Step(Time::kPhysicsStep);
    }
}
VF_FIGURE(StepOfRagdolls, "ragdolls_step_ms", kMillisecond);

}  // namespace
}  // namespace vf
