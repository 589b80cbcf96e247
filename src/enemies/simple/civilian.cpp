/*
 * Plays a bystander's one action, running, praying or jeering, with the face, text and animation
 * that typeAction selects. StartAction sets all of this up and notes the starting position; from
 * then on UpdateLive lets a runner go from waypoint to waypoint and kills a civilian who has
 * fallen far below both that position and the player.
 */
#include "enemies/simple/civilian.h"

#include "combat/body/ragdol_manager.h"
#include "combat/health/mob_parameter.h"
#include "core/context/core_game_logic.h"
#include "engine/animation/animator.h"
#include "engine/canvas/label.h"
#include "engine/data/describe.h"

namespace vf {
namespace {

constexpr float kDeadlyFall = 10;  // metres
/// In the order of TypeCivilAction.
constexpr std::array kEmotions{TypeFace::Fear, TypeFace::Crying, TypeFace::Default};

const CoreGameLogic& Scene() { return *CoreGameLogic::coreIns; }

}  // namespace

VF_DESCRIBE(Civilian) {
    VF_FIELDS(typeAction, textCrys, textGo, textMp);
    VF_OPERATIONS(UpdateEmotion, ActiveText, ResetAction, PlayerDead);
}

void Civilian::Validate(const Value& source) const {
    // The action is an index into the texts, so Pray, which is 1, needs at least two of them.
    if (textCrys.size() <= static_cast<size_t>(typeAction)) source.Fail("textCrys has no text for its action");
}

void Civilian::StartAction() {
    isAction = false;
    isMove = typeAction == TypeCivilAction::Run;
    if (isMove) TargetWaypoint();
    RefreshPrewDistance();
    SetAnimAction(static_cast<int>(typeAction));
    textMp->text = textCrys.at(static_cast<size_t>(typeAction));
    UpdateEmotion();
    startPosition_ = node().Position();
    isStartAction = true;
}

void Civilian::UpdateEmotion() { SetFaceEmotion(kEmotions.at(static_cast<size_t>(typeAction))); }

void Civilian::ActiveText(bool isOn) {
    // A request to show the bubble is dropped, not remembered, while the civilian is dead or
    // unconscious.
    textGo->SetActive(isOn && mobParameter->isLive() && !mobParameter->isUnconscious);
}

void Civilian::UpdateLive() {
    if (!mobParameter->isLive()) return;
    TurnTextToCamera();
    // Waits for StartAction, since startPosition_ is not set before it.
    if (isStartAction && HasFallenOff()) mobParameter->live(0);
    // Comes before Run, which compares the measured distance with kNearGoal.
    if (isMove) MeasureWayTo(Flattened(target1));
    if (!isStartAction || !IsStanding()) return;
    if (isMove) Run();
    const Node* player = Scene().GetPlayerTransform();
    if (isRotate) TurnToTarget(player ? player->Up() : node().Up(), true);
}

void Civilian::TurnTextToCamera() {
    const Node* camera = Scene().GetCameraTransform();
    if (camera && textGo->IsActiveSelf()) textGo->Rotation(camera->Rotation());
}

bool Civilian::HasFallenOff() const {
    const Node* player = Scene().GetPlayerTransform();
    // True if the body is more than 10 metres below the point. With the start at height 0, a body
    // at -12 and a player at 5 give 12 and 17, a deadly fall; a body still at 0 under a player at
    // 30 gives 0 and 30, and lives.
    const auto isFarBelow = [this](Vec3 point) {
        return Dot(point - mobParameter->MainBonePosition(), node().Up()) > kDeadlyFall;
    };
    // The player flies, so being far below the player is not enough.
    return player && isFarBelow(player->Position()) && isFarBelow(startPosition_);
}

void Civilian::Run() {
    if (distance < kNearGoal || isAction) {
        Halt();
        // One held by isAction keeps its old waypoint and goes on to it afterwards.
        if (!isAction && Scene().GetIsGame()) TargetWaypoint();
    } else if (anim->GetBool("isMove")) {
        Walk(speedMove);
    } else {
        // This frame only raises the flag; walking starts on a later one that finds it set.
        anim->SetBool("isMove", true);
        UpdateEmotion();
        RefreshPrewDistance();
    }
}

void Civilian::Stuck() {
    // Goes limp and recovers at once, where a stuck EnemyDefault dies.
    mobParameter->isRagdol(true);
    mobParameter->isRagdol(false);
}

void Civilian::UpdateDisolveInflate() {
    WaypointWalker::UpdateDisolveInflate();
    // Only hides the bubble. Nothing here shows it again when the affliction ends.
    if (isInflateDisolve) ActiveText(false);
}

void Civilian::ResetAction() {
    UpdateEmotion();
    isAction = false;
}

void Civilian::PlayerDead() {
    // A civilian who stands while the game runs is left alone. One who is down, or anyone once the
    // game is over, goes on to the lines below.
    if (Scene().GetIsGame() && IsStanding()) return;
    ragdolManager->SetPosition();
    isAction = false;
}

}  // namespace vf
