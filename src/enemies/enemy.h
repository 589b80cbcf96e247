#pragma once

#include "engine/scene/component.h"

namespace vf {

class MobParameter;
class ShopParameterData;
class Texture;

enum class TypeEnemy { Default, Boss };
VF_ENUM(TypeEnemy, Default, Boss)

struct EnemyParameter {
    Ref<ShopParameterData> parameterP;  ///< The item whose icon stands for the enemy on the mission panel.
    VF_RECORD(parameterP)
};

/// How levels, spawners, the camera and the HUD handle an enemy of any kind.
class IEnemy {
public:
    virtual ~IEnemy() = default;

    virtual TypeEnemy GetTypeEnemy() const = 0;
    virtual MobParameter* GetMobParameter() const = 0;
    virtual EnemyParameter GetEnemyParameter() = 0;
    /// Health as a fraction, at every change.
    virtual Event<float>& GetOnHealthHandler() = 0;
    /// Energy as a fraction, at every change.
    virtual Event<float>& GetOnEnergyHandler() = 0;
    virtual Event<>& GetOnDeadHandler() = 0;
    /// The picture that stands for the enemy on the mission panel and on its marker: its shop item's, or none.
    virtual Texture* Portrait();

    /// Places, turns and names a freshly spawned enemy.
    virtual void Create(Vec3 /*position*/, Vec3 /*direction*/, const std::string& /*name*/) {}
    virtual void Initialize() = 0;
    virtual void SetLevel(int /*level*/) {}
    /// The level has started.
    virtual void StartAction() {}
    virtual void SetTarget(Vec3 /*target1*/, Vec3 /*target2*/) {}
    virtual void Destroy() = 0;
};

/// Sits beside an enemy, so that a level can list enemies of every kind in one field.
class GetIEnemy : public Component {
    VF_TYPE(GetIEnemy, Component)
public:
    IEnemy* GetEnemy() const { return node().Get<IEnemy>(); }
};

}  // namespace vf
