/*
 * Applies a booster to a stat for a limited time and shows its countdown. Active adds the booster
 * and starts the Timer routine, which creates the icon, empties its dial and ends in Deactive.
 * Deactive can also be called early; isActive_ lets only one start and one end through per run.
 */
#include "game/training/boosters/booster.h"

#include "core/context/core_game_logic.h"
#include "core/stats/idle_parameter_data.h"
#include "core/time/time_manager.h"
#include "engine/data/describe.h"
#include "game/training/boosters/booster_unit_ui.h"
#include "services/remote/remote_config_values.h"

namespace vf {

VF_DESCRIBE(Booster) {
    VF_FIELDS(parameterData, booster, time, remoteId, OnActive, OnDeactive, boosterParentT, boosterUnitPath);
    VF_OPERATIONS(Deactive, Resset, CreateBoosterUnit, DestroyBoosterUnit);
    // Data can only supply the value, so the callbacks are left empty here.
    type.Operation<float>("Active", [](Self& self, float value) { self.Active(value, {}, {}); });
}

float Booster::Time() const { return static_cast<float>(Quillo::RemoteConfigValues::NumberOr(remoteId, time)); }

void Booster::Active(float value, const std::function<void()>& activeAction, std::function<void()> deactiveAction) {
    if (std::exchange(isActive_, true)) return;
    OnDeactiveHandler = std::move(deactiveAction);
    // The new percentage stays in the booster for later runs that pass 0.
    if (value > 0) booster.SetValue(value);
    parameterData->AddBooster(booster);
    // The duration is read once here; a remote change counts from the next run.
    timer_ = StartRoutine(Timer(Time()));
    if (activeAction) activeAction();
    OnActive.Invoke();
}

Routine Booster::Timer(float seconds) {
    CreateBoosterUnit();
    float left = seconds;
    // Waits at least one frame even for a time of 0, so the booster cannot end before Active has
    // reported its start. The test below also avoids dividing by that 0. With 2.5 of 10 seconds
    // left the dial shows 0.25.
    do {
        co_await NextFrame{};
        left -= TimeManager::GetDeltaTime();
        if (currentBoosterUnitUI) currentBoosterUnitUI->SetProgress(left > 0 ? left / seconds : 0);
    } while (left > 0);
    Deactive();
}

void Booster::Deactive() {
    if (!std::exchange(isActive_, false)) return;
    // Without this, a booster ended early would still be counted down, and a new run could be cut
    // short by the old timer.
    timer_.Stop();
    Resset();
    // Taken out of the member before it runs, so a callback that starts the booster again does not
    // lose its new handler.
    if (const auto deactiveAction = std::exchange(OnDeactiveHandler, {})) deactiveAction();
    OnDeactive.Invoke();
}

// Leaves isActive_ and the timer as they are; Deactive is what ends a run.
void Booster::Resset() {
    parameterData->RemoveBooster(Id());
    DestroyBoosterUnit();
}

void Booster::CreateBoosterUnit() {
    if (!currentBoosterUnitUI) {
        const Node* original = CoreGameLogic::coreIns->GetResource(boosterUnitPath);
        // Without a template the booster still works, only with no icon; Timer checks for that.
        if (!original) return;
        currentBoosterUnitUI = Instantiate(original, boosterParentT)->Get<BoosterUnitUI>();
    }
    currentBoosterUnitUI->SetIcon(parameterData->Icon2());
    currentBoosterUnitUI->SetProgress(1);
}

void Booster::DestroyBoosterUnit() {
    if (const Ref<BoosterUnitUI> unit = std::exchange(currentBoosterUnitUI, nullptr)) unit->Destroy();
}

}  // namespace vf
