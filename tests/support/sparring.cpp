/*
 * Sets up a training fight on a flat floor and steers the hero by touches on the stick. BuildFloor
 * comes first, then SpawnHero, as Drag reads the stick through `hero`.
 */
#include "support/sparring.h"

#include "core/input/joy_input.h"
#include "support/started_save.h"
#include "support/touch.h"

namespace vf {
namespace {

constexpr Vec2 kTouch{270, 400};

}  // namespace

void Sparring::BuildFloor() {
    StartSaveSystem(world);
    world.Spawn(R"(
CoreGameLogic: {otherParent: ., joysticParent: $Joysticks, isGame: true, gravityVector: [0, -1, 0]}
children:
  Screen: {extends: templates/ui/kit/screen, children: {Joysticks: {UiRect: {anchor: Fill}}}}
  Ground: {layer: Terrain, position: [0, -1, 0], BoxCollider: {size: [60, 2, 60]}}
)");
}

void Sparring::SpawnHero(const std::string& fields) {
    // A chance of -1 keeps critical hits out, so damage does not vary by luck. Enemies get the
    // same below.
    world.Define("plain_hero", R"(
extends: templates/training/player
TrainingPlayer: {criticalChancePD: ~, _criticalChance: -1}
)");
    hero = &world.Spawn<TrainingPlayer>(Concat("extends: plain_hero\nTrainingPlayer: {", fields, "}"));
    hero->Initialize();
    world.Step(2);
}

TrainingEnemy& Sparring::SpawnEnemy(const std::string& kind, Vec3 feet, const std::string& fields) {
    auto& enemy = world.Spawn<TrainingEnemy>(
        Concat("extends: templates/training/enemies/", kind, "\nTrainingEnemy: {_criticalChance: -1, ", fields, "}"));
    // Enemies face against kForward and are numbered from one across kinds, as in punk1, punk2.
    enemy.Create(feet, -kForward, Concat(kind, ++enemies_));
    world.Step();
    return enemy;
}

TrainingEnemy& Sparring::SpawnDummy(Vec3 feet) {
    return SpawnEnemy("punk", feet, "_maxLive: 100, defaultMobActions: []");
}

void Sparring::Press() const { Touch(world, PointerPhase::Down, kTouch); }

void Sparring::Drag(Vec2 tilt) const {
    // A tilt of length 1 moves the finger by the stick's full reach.
    Touch(world, PointerPhase::Move, kTouch + tilt * hero->joyInput->GetMaxLenghtInput());
}

// The finger lifts at the point of the press, wherever the drag had ended.
void Sparring::Release() const { Touch(world, PointerPhase::Up, kTouch); }

void Sparring::TapStick() const {
    Press();
    Release();
}

}  // namespace vf
