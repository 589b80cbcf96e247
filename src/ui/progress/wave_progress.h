#pragma once

#include "engine/scene/component.h"

namespace vf {

class Animator;
class Label;
class UiRect;
class WaveProgressLevelUnit;

/// A strip of three numbered circles that scrolls on by one as a level is worked through.
class WaveProgress : public Component {
    VF_TYPE(WaveProgress, Component)
public:
    Ref<Animator> anim;  ///< Bool "isActive".
    std::vector<Ref<WaveProgressLevelUnit>> levelUnits;
    Ref<UiRect> progressRt;  ///< The track behind the circles, which grows during the first level.
    Ref<Label> averageAttackTextUI, averageHealthTextUI;
    int bossPeriod = 5;      ///< Every level that is a multiple of it has a boss. Must be positive.
    float offsetMove = 100;  ///< Canvas units between circles.

    bool isActivePanel() const;
    void isActivePanel(bool isActive);
    /// Through the current level, from 0 to 1.
    float progress() const { return progress_; }
    void progress(float value);
    void Level(int level);
    void SetAverageInfos(double attack, double health);

private:
    void Validate(const Value& source) const override;
    void Number(WaveProgressLevelUnit& unit, int id, bool isDone) const;
    void Scroll(WaveProgressLevelUnit& unit, float distance) const;

    float progress_ = 0;
};

}  // namespace vf
