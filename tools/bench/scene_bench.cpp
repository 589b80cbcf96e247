/*
 * Times two costs of the scene engine: a frame in which 2000 components each move their node and
 * resume a coroutine, and the making and removal of a small node tree. Both functions build their
 * world before the loop, which leaves the setup out of the figure.
 */
#include "bench/figure.h"
#include "engine/data/describe.h"
#include "engine/scene/asset_store.h"
#include "engine/scene/world.h"
#include "harness/source_folder.h"

namespace vf {
namespace {

class Drifter : public Component {
    VF_TYPE(Drifter, Component)
    void Started() override { StartRoutine(CountFrames()); }
    void FrameStep() override { node().Position(node().Position() + kRight * Time::Delta()); }

    Routine CountFrames() {
        for (;; ++frames_) co_await NextFrame{};
    }

    long frames_ = 0;
};

VF_DESCRIBE(Drifter) {}

void FrameOfRoutines(benchmark::State& state) {
    World world({.assetFolder = SourceAssetFolder()});
    for (int i = 0; i < 2000; ++i) world.CreateNode("Drifter").Add<Drifter>();
    // Runs before the timer starts, so work that only a first frame does is not counted.
    world.Step(1 / 60.0f);
    while (state.KeepRunning()) world.Step(1 / 60.0f);
}
VF_FIGURE(FrameOfRoutines, "routines_2000_us", kMicrosecond);

void InstantiateAndDestroy(benchmark::State& state) {
    World world({.assetFolder = SourceAssetFolder()});
    std::string yaml = "children:\n";
    // 13 limbs with a Joint and a Tip each make 39 nodes, and the root brings the tree to 40.
    for (int limb = 0; limb < 13; ++limb) {
        yaml += Concat("  Limb", limb, ": {position: [", limb, ", 0, 0], children: {Joint: {children: {Tip: }}}}\n");
    }
    world.Assets().Files().Add("forty", yaml);
    const Node& original = world.Assets().Require<Node>("forty");
    while (state.KeepRunning()) {
        Instantiate(&original)->Destroy();
        world.FlushDestroyed();
    }
}
VF_FIGURE(InstantiateAndDestroy, "instantiate_40_us", kMicrosecond);

}  // namespace
}  // namespace vf
