#pragma once

#include "core/camera/camera_manager.h"
#include "enemies/enemy.h"
#include "game/levels/arena.h"

namespace vf {

/// One level of the main mode: its enemies, and the walls and camera limits around them.
/// It is won when the last enemy dies, which each enemy reports by binding its death to CheckDoneTask.
class Level : public Arena {
    VF_TYPE(Level, Arena)
public:
    std::vector<Ref<GetIEnemy>> getIEnemies;
    CameraManager::LimitPosition cameraLimitRect;

    // What SetSizeLevel makes the walls and the camera limits from, in metres. It is a tool for whoever lays the
    // level out: the level's file keeps what it made, and loading changes nothing.
    Vec3 levelSize;  ///< Width and height of the playing area.
    Vec3 midleDown;  ///< The middle of its bottom edge.
    float colliderWidth = 1;
    // How far each camera limit lies from its edge; positive is right or up.
    float colliderOffsetL = 0;
    float colliderOffsetR = 0;
    float colliderOffsetT = 0;
    float colliderOffsetD = 0;
    // The left, right, top and bottom wall: unit cubes, each optional.
    Ref<Node> colliderLT;
    Ref<Node> colliderRT;
    Ref<Node> colliderTT;
    Ref<Node> colliderDT;

    std::vector<Ref<IEnemy>> enemies;
    Ref<MobParameter> lastDeadEnemy;

    /// Collects the enemies and shows them on the mission panel.
    void Initialize();
    void GetEnemies();
    std::vector<IEnemy*> GetTypeEnemies(TypeEnemy type) const;
    /// Like GetBoss, but collects the enemies first.
    bool IsBoss();
    bool GetBoss() const { return !GetTypeEnemies(TypeEnemy::Boss).empty(); }
    void StartActionEnemy();
    bool IsDeadAllEnemy() const;
    void CheckDoneTask(MobParameter* enemyMob);
    void CreateEnemyMission();

    void SetGravityObjects() override;
    void SetSizeLevel();

private:
    void Validate(const Value& source) const override;
    /// A dead enemy must be able to fall out of the plane of the fight when gravity does not lie in it.
    void FreeBodiesAtDeath(const std::vector<MobParameter*>& bodies);
    void CheckBodyNames(const Value& source) const;
    void CheckEnemiesAreListed(const Value& source) const;
};

}  // namespace vf
