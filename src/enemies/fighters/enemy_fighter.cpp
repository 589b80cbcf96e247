/*
 * Works out what the AI fighters know: where the player is, whether they see it, whether a point
 * lies in its aim, and how much energy a shot needs. Positions are flattened to z = 0 so that
 * distances and angles compare on one plane. The player, camera and reference ball come from
 * GameLogic::ins, which must exist before these are called.
 */
#include "enemies/fighters/enemy_fighter.h"

#include "combat/actions/weapon_action.h"
#include "combat/fighters/player.h"
#include "combat/health/mob_parameter.h"
#include "combat/projectiles/blast_bullet.h"
#include "core/camera/camera_manager.h"
#include "core/shop/shop_parameter_data.h"
#include "enemies/fighters/behavior_fields.h"
#include "engine/scene/world.h"
#include "game/main/game_logic.h"

namespace vf {
namespace {

/// A leaning pose takes the chest off the plane, where no walk could bring it to its destination.
Vec3 OnPlayPlane(const MobParameter& body) { return {Vec2(body.camTargetT->Position()), 0}; }

}  // namespace

VF_DESCRIBE(EnemyFighter) {
    VF_FIELDS(typeEnemy, _EnemyParameter, isFixedUpdateAI, layerRayAI);
    DescribeAwareness(type);
    VF_OPERATIONS(ActiveAI, DeActiveAI, ResetState);
    type.Operation("StartAction", [](Self& self) { self.StartAction(); });
}

void EnemyFighter::SetUp(const FloatRange& mindRange) {
    GetEnemyParameter();
    Initialize();
    mindAI = mindRange.RandomValue();
}

EnemyParameter EnemyFighter::GetEnemyParameter() {
    if (!_EnemyParameter.parameterP) _EnemyParameter.parameterP = parameter;
    return _EnemyParameter;
}

Event<>& EnemyFighter::GetOnDeadHandler() { return mobParameter->onDead; }

void EnemyFighter::Dead() {
    Character::Dead();
    // Ends the thinking loop, which tests this flag before each step.
    isActiveAI = false;
    Energy(0);
}

Vec3 EnemyFighter::BodyPosition() const { return OnPlayPlane(*mobParameter); }

Vec3 EnemyFighter::GetTarget() const {
    const Player* player = GameLogic::ins->gamePlayer;
    // With no player the distance to the target becomes 0.
    return player ? OnPlayPlane(*player->mobParameter) : BodyPosition();
}

bool EnemyFighter::IsEyeTarget() {
    // With distanceEye at 20, a player once seen stays seen off screen at 15 metres. At 25 it is
    // lost, and coming back to 15 is not enough: the fighter must be in view again.
    isEyeTarget_ =
        GameLogic::ins->cameraManager->isView(BodyPosition()) || (isEyeTarget_ && DistanceToTarget() < distanceEye);
    return isEyeTarget_;
}

bool EnemyFighter::IsKnockedDown() const { return mobParameter->isRagdol() || mobParameter->isUnconscious; }

// A unit direction becomes a drag as long as the screen is wide, vertical ones included.
Vec2 EnemyFighter::DragInput(Vec2 direction) const { return direction * world().ScreenSize().x; }

WeaponAction* EnemyFighter::PlayerWeapon() {
    const Player* player = GameLogic::ins->gamePlayer;
    return player ? player->GetActiveWeaponAction() : nullptr;
}

Vec2 EnemyFighter::GetPlayerTargetDirection() {
    const WeaponAction* weapon = PlayerWeapon();
    return weapon ? Vec2(weapon->targetDirection) : Vec2{};
}

bool EnemyFighter::IsInPlayersAim(Vec3 point) const {
    return Angle(point - GetTarget(), Vec3{GetPlayerTargetDirection(), 0}) < riskOfDamageAngle;
}

float EnemyFighter::SpeedBullet() { return GameLogic::ins->blastBullets.at(0)->moveSpeedMax; }

float EnemyFighter::DischargeEnergy() { return GameLogic::ins->blastBullets.at(0)->dischargeSpeed; }

float EnemyFighter::EnergyToReach(float distance) const {
    // A maximum of 100.5 allows 99 at most, and the outer limit keeps a tiny maximum from going
    // below 0.
    const float mostEnergy = std::max(0.0f, std::floor(MaxEnergy()) - 1);
    // At speed 10 and a discharge of 20 a second, 12.2 metres take 24.4 energy, rounded up to 25
    // so that the shot does not fall short.
    return Clamp(std::ceil(distance / SpeedBullet() * DischargeEnergy()), 0, mostEnergy);
}

}  // namespace vf
