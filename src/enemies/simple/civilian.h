#pragma once

#include "enemies/simple/waypoint_walker.h"

namespace vf {

class Label;

enum class TypeCivilAction { Run, Pray, Taunt };
VF_ENUM(TypeCivilAction, Run, Pray, Taunt)

/// A bystander who runs about, prays or jeers, with a speech bubble to match.
class Civilian : public WaypointWalker {
    VF_TYPE(Civilian, WaypointWalker)
public:
    TypeCivilAction typeAction = TypeCivilAction::Run;
    std::vector<std::string> textCrys;  ///< What it shouts, in the order of TypeCivilAction.
    Ref<Node> textGo;
    Ref<Label> textMp;

    void StartAction() override;
    void UpdateLive() override;
    void UpdateDisolveInflate() override;

    void UpdateEmotion();
    /// The bubble stays hidden while the civilian is down.
    void ActiveText(bool isOn);
    void ResetAction();
    void PlayerDead();

private:
    void Validate(const Value& source) const override;
    void Stuck() override;

    void TurnTextToCamera();
    bool HasFallenOff() const;
    void Run();

    Vec3 startPosition_;
};

}  // namespace vf
