#pragma once

#include "combat/fighters/character.h"

namespace vf {

/// The player's fighter in the main mode. Its first touch starts the level and its death loses it.
/// It also chooses the enemies that the camera keeps in the picture.
class Player : public Character {
    VF_TYPE(Player, Character)
public:
    float distanceEyeInTarget = 8;    ///< Metres within which an enemy off screen is framed too.
    float distanceEyeOutTarget = 14;  ///< Metres beyond which no enemy is framed.
    float stepTimeEye = 0.25f;        ///< Game seconds between looks at the enemies.
    std::vector<Ref<MobParameter>> targetMobs;

    void Initialize() override;
    void StartAction();
    /// Counts only during a fight.
    void Dead() override;

    bool isEyeTargetMob() const { return framing_.IsRunning(); }
    void DeActiveEyeTargetMob();
    /// Drops destroyed bodies from the list as it looks.
    static bool isFindMobParameter(const MobParameter* body, std::vector<Ref<MobParameter>>& list);

private:
    Routine EyeTargetMob();
    void UpdateFraming(MobParameter& enemy);

    RoutineHandle framing_;
};

}  // namespace vf
