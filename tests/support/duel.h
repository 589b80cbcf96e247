#pragma once

#include "combat/fighters/character.h"
#include "combat/health/mob_parameter.h"
#include "support/test_world.h"

namespace vf {

class BlastBullet;
class CameraManager;

/// A running fight in empty space, with a fighter on the player's side that tests drive by hold gestures.
class Duel : public testing::Test {
protected:
    Duel();

    /// Makes `hero`, at the origin. `fields` are laid over its Character.
    void SpawnHero(const std::string& fields = "");
    /// An enemy without a mind, with this point at its chest.
    Character& SpawnRival(Vec2 chest, const std::string& fields = "");
    /// A solid box.
    void SpawnWall(Vec2 centre, Vec2 size);

    void Press() const { hero->ActiveHold(kTouch); }
    /// `aim` is in radii of the stick.
    void Drag(Vec2 aim) const { hero->DragHold(kTouch + aim * hero->FullAimDrag()); }
    void Release() const { hero->DeactiveHold(kTouch); }
    /// Presses, drags, and waits for this much energy.
    void ChargeTo(float energy, Vec2 aim) const;
    void Shoot(float energy, Vec2 aim) const;

    template <class Weapon>
    Weapon& WeaponOfHero() const {
        return *hero->node().GetInChildren<Weapon>();
    }
    std::vector<BlastBullet*> Balls() const;
    Vec3 HeroVelocity() const;
    static CameraManager& SceneCamera();

    static constexpr Vec2 kTouch{270, 300};
    static constexpr Vec2 kEast{1, 0};
    static constexpr float kChestHeight = 1.4f;

    TestWorld world;
    Ref<Character> hero;

private:
    int rivals_ = 0;
};

}  // namespace vf
