/*
 * Runs a fighter's touches, action lookups, level-up effects and fall check. Each touch goes to
 * the first active hold action and then to the listeners, whether or not an action took it. A
 * level-up either flashes at once or starts a celebration, which locks the interface until an
 * event of its animation unlocks it. A routine compares positions from step to step and tells the
 * animation when a fall begins or ends. Destroy hands back what Initialize and the celebration
 * took: the joystick's place, the interface lock and the upgrade rows.
 */
#include "combat/fighters/character2.h"

#include "combat/health/mob_parameter.h"
#include "core/context/core_game_logic.h"
#include "core/input/joy_input.h"
#include "core/stats/idle_parameter_data.h"
#include "engine/animation/animator.h"
#include "engine/canvas/canvas.h"
#include "engine/data/describe.h"
#include "engine/effects/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/scene/next_step.h"

namespace vf {
namespace {

using Vantor::Control;
using Vantor::TypeControl;

// The order of the list decides between several matches. Empty entries are skipped, and null means
// that nothing fits.
template <class Predicate>
MobAction* FirstActive(const std::vector<Ref<MobAction>>& actions, Predicate matches) {
    const auto found = std::ranges::find_if(
        actions, [&](const Ref<MobAction>& action) { return action && action->isActive && matches(*action); });
    return found == actions.end() ? nullptr : found->get();
}

// An action answers a control by implementing its interface, so one action may answer several.
bool Answers(const MobAction& action, TypeControl control) {
    switch (control) {
        case TypeControl::Tap:
            return dynamic_cast<const Control::ITap*>(&action) != nullptr;
        case TypeControl::Hold:
            return dynamic_cast<const Control::IHold*>(&action) != nullptr;
        case TypeControl::Swipe:
            return dynamic_cast<const Control::ISwipe*>(&action) != nullptr;
    }
    return false;
}

}  // namespace

VF_DESCRIBE(Character2) {
    VF_FIELDS(isPhysic, isFrontMove, OnActiveHold, OnDragHold, OnDeactiveHold);
    VF_FIELDS(maxLivePD, maxEnergyPD, speedPD, criticalChancePD, criticalMultiplierPD, damagePD);
    VF_FIELDS(_speed, _power, _powerRange, _criticalChance, _criticalMultiplier, _damage, criticalLive, energyPopUpGo);
    VF_FIELDS(isActiveCheckFall, checkFallDistance, changePositionFall, checkFallLayer);
    VF_FIELDS(updateCol, updateTimeAnim, updateEffectPs, updateEffect2Ps, updateParameterEffectPs);

    VF_OPERATIONS(DeInitializeParameters, ActiveHold, DragHold, DeactiveHold, RessetActions, ResetActions);
    VF_OPERATIONS(UpdateEnergy, UpdatePower, UpdatePower2, UpdateSpeed);
    // UpdateLive is overloaded, so both forms are registered under one name and told apart by
    // their argument.
    type.Operation<void>("UpdateLive", [](Self& self) { self.UpdateLive(); });
    type.Operation<bool>("UpdateLive", [](Self& self, bool completed) { self.UpdateLive(completed); });
    type.Operation<void>("PlayParameterEffect", &Self::PlayParameterEffect);
    type.Operation<bool>("PlayParameterEffect", &Self::PlayParameterEffect);
    VF_OPERATIONS(PlayParameterEffect2, PlayParameterEffectAction, PlayParameterEffectEndAction);
    VF_OPERATIONS(ActiveCheckFall, DeactiveCheckFall, SetAnimationDirection, IsChargeForce);
    type.Operation<float, void>("GlobalSpeed", &Self::GlobalSpeed);
    type.Operation<float, void>("SpeedMove", &Self::SpeedMove);
    type.Operation<float, void>("SpeedMoveMultiplier", &Self::SpeedMoveMultiplier);
    type.Operation<bool, void>("IsFall", &Self::IsFall);
    type.Operation<Vec3, void>("AnimationDirection", &Self::AnimationDirection);
}

void Character2::Initialize() {
    if (joyInput) HandOverJoystick();
    InitializeBody();
    EquipDefaultActions();
    InitializeParameters();
    InitializeActions();
    ActiveActions(TypeAction::Passive);
    ActiveCheckFall();
}

void Character2::HandOverJoystick() {
    // Without a parent for it in the scene the joystick stays under the fighter, but is still
    // initialized. Otherwise its canvas and parent are set before that.
    if (Node* parent = CoreGameLogic::coreIns->JoysticParent()) {
        joyInput->canvas = parent->GetInParents<Canvas>();
        joyInput->node().SetParent(parent, false);
    }
    joyInput->Initialize();
}

void Character2::Destroy() {
    // Takes the joystick back under the fighter, so that it does not stay behind in the interface.
    if (joyInput) joyInput->node().SetParent(&node(), false);
    // The animation will never reach the event that gives the interface back.
    if (isCelebrating_) PlayParameterEffectEndAction();
    DeInitializeParameters();
    Fighter::Destroy();
    // Until the end of the frame it could still step on the next level's pads, and would never step off.
    node().SetActive(false);
}

void Character2::Destroyed() {
    // The events differ in their arguments, so the list holds them by their common base.
    for (EventBase* event : std::initializer_list<EventBase*>{&OnActiveHold, &OnDragHold, &OnDeactiveHold,
                                                              &OnLiveHandler2, &OnEnergyHandler2}) {
        event->RemoveAll();
    }
    // Also frees whatever the callback had captured.
    OnPlayParameterEffectHandler = nullptr;
    Fighter::Destroyed();
}

Control::IHold* Character2::FindHoldAction() {
    // Searched again at each event, so a touch may end on a different action from the one it began
    // on. With none active, `controlMobAction` becomes null and so does the result.
    controlMobAction = GetActiveAction(TypeControl::Hold);
    return dynamic_cast<Control::IHold*>(controlMobAction.get());
}

void Character2::ActiveHold(Vec2 input) {
    // Only a press can be refused. A refused one still leaves its action in `controlMobAction`.
    if (auto* hold = FindHoldAction(); hold && hold->isActiveHold(input)) hold->ActiveHold(input);
    OnActiveHold.Invoke(input);
}

void Character2::DragHold(Vec2 input) {
    if (auto* hold = FindHoldAction()) hold->DragHold(input);
    OnDragHold.Invoke(input);
}

void Character2::DeactiveHold(Vec2 input) {
    if (auto* hold = FindHoldAction()) hold->DeactiveHold(input);
    OnDeactiveHold.Invoke(input);
}

MobAction* Character2::GetActiveAction() const { return GetActiveAction(MobAction::TypeFlow::None, TypeAction::None); }

MobAction* Character2::GetActiveAction(TypeControl control) const {
    return FirstActive(mobActions, [control](const MobAction& action) { return Answers(action, control); });
}

MobAction* Character2::GetActiveAction(MobAction::TypeFlow flow, TypeAction type) const {
    return FirstActive(mobActions, [flow, type](const MobAction& action) {
        // A flow of None matches every flow; otherwise the two must be equal.
        return action.IsOfType(type) && (flow == MobAction::TypeFlow::None || flow == action.typeFlow);
    });
}

void Character2::RessetActions(TypeAction type) {
    // Walks a copy, so that an action which changes `mobActions` while it resets cannot invalidate
    // the loop.
    for (const auto& action : std::vector(mobActions)) {
        if (!action || !action->IsOfType(type)) continue;
        Log("Reset MobActions  Type: ", type, "  ", action->id);
        action->Resset();
    }
}

void Character2::ResetActions() {
    if (CoreGameLogic::coreIns->GetIsGame()) RessetActions(TypeAction::Active);
}

bool Character2::IsKnockedDown() const { return mobParameter->isRagdol() || mobParameter->isUnconscious; }

void Character2::PlayParameterEffect(bool completed) {
    // The typed empty function selects the overload with a callback, not this one again.
    if (completed) return PlayParameterEffect(std::function<void()>());
    // A callback still waiting for its celebration is dropped here and will not run.
    OnPlayParameterEffectHandler = nullptr;
    StartFlash(LevelUpFlash());
}

void Character2::PlayParameterEffect(std::function<void()> callback) {
    // A second celebration replaces the callback of the first. The flag below tells Destroy that
    // the interface is still locked.
    OnPlayParameterEffectHandler = std::move(callback);
    isCelebrating_ = true;
    LockInterface(true);
    anim->SetTrigger("LevelUp_P2");
}

void Character2::PlayParameterEffect() {
    // A refill during a running colour flash is ignored, so frequent refills do not restart it.
    if (isColorAnim()) return;
    if (updateParameterEffectPs) updateParameterEffectPs->Play();
    StartFlash({updateCol, updateTimeAnim});
}

void Character2::PlayParameterEffectAction() {
    StartFlash({updateCol, updateTimeAnim, updateEffectPs});
    // The member is emptied before the call, so a callback may start another celebration with its
    // own callback without losing it. If the event comes twice, the callback runs once.
    if (const auto callback = std::exchange(OnPlayParameterEffectHandler, nullptr)) callback();
}

void Character2::PlayParameterEffectEndAction() {
    isCelebrating_ = false;
    LockInterface(false);
}

void Character2::ActiveCheckFall() {
    // The check for a running routine makes repeated calls harmless: there is one routine at a
    // time.
    if (isActiveCheckFall && !isCheckFall()) fallCheck_ = StartRoutine(CheckFall());
}

Routine Character2::CheckFall() {
    // `before` starts at the present position, so the first pass sees no movement. After that the
    // exchange yields the last position while storing the new one.
    for (Vec3 before = node().Position();;) {
        const Vec3 position = node().Position();
        const bool isFalling = IsFalling(position - std::exchange(before, position));
        // The animation is told only of changes, not at every step.
        if (isFalling != IsFall()) IsFall(isFalling);
        co_await NextStep{isPhysic};
    }
}

bool Character2::IsFalling(Vec3 movement) const {
    // Falling takes three things: moving less than 90 degrees away from gravity, moving far
    // enough, and no ground within reach. The product works axis by axis: gravity (0, -1, 0) and a
    // step of (0.3, -0.2, 0) give (0, 0.2, 0), so the sideways part drops out and 0.2 is compared.
    // The time scale lowers the threshold in slow motion. The ray comes last, so it is cast only
    // when the other two hold.
    const Vec3 gravity = CoreGameLogic::coreIns->GetGravityVector();
    return Angle(gravity, movement) < 90 && Length(gravity * movement) > changePositionFall * Time::Scale() &&
           !Physics::CastRay(node().Position(), gravity, checkFallDistance, checkFallLayer);
}

void Character2::GlobalSpeed(float speed) { anim->SetFloat("GlobalSpeed", _globalSpeed = speed); }

void Character2::SpeedMove(float speed) { anim->SetFloat("SpeedMove", _speedMove = speed); }

void Character2::SpeedMoveMultiplier(float multiplier) {
    anim->SetFloat("SpeedMoveMultiplier", _speedMoveMultiplier = multiplier);
}

void Character2::IsFall(bool isFall) { anim->SetBool("isFall", _isFall = isFall); }

// Remembers the direction as well; SetAnimationDirection alone changes the animation and leaves
// AnimationDirection() as it was.
void Character2::AnimationDirection(Vec3 direction) { SetAnimationDirection(_animationDirection = direction); }

void Character2::SetAnimationDirection(Vec3 direction) {
    anim->SetFloat("DirectionX", direction.x);
    anim->SetFloat("DirectionY", direction.y);
    anim->SetFloat("DirectionZ", direction.z);
}

// Kept only in the animator, with no field to read it back from.
void Character2::IsChargeForce(bool isCharging) { anim->SetBool("IsChargeForce", isCharging); }

}  // namespace vf
