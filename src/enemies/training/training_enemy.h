#pragma once

#include "combat/fighters/character2.h"
#include "enemies/enemy.h"

namespace vf {

/// A sparring partner that an EnemySpawner releases. Its mind is one of its actions, an EnemyBehavior0Action.
/// Beaten, it drops a pack of coins and is gone soon after.
class TrainingEnemy : public Character2, public IEnemy {
    VF_TYPE(TrainingEnemy, Character2)
public:
    bool isDebug = false;
    TypeEnemy typeEnemy = TypeEnemy::Default;

    TypeEnemy GetTypeEnemy() const override { return typeEnemy; }
    MobParameter* GetMobParameter() const override;
    EnemyParameter GetEnemyParameter() override;
    Event<float>& GetOnHealthHandler() override { return OnLiveHandler; }
    Event<float>& GetOnEnergyHandler() override { return OnEnergyHandler; }
    Event<>& GetOnDeadHandler() override;

    void Create(Vec3 position, Vec3 direction, const std::string& name) override;
    void Initialize() override { Character2::Initialize(); }
    void Dead() override;
    void Destroy() override { Character2::Destroy(); }
    void DebugLog(const std::string& text) const;

private:
    void Started() override;
    void Destroyed() override;

    EnemyParameter _EnemyParameter;
};

}  // namespace vf
