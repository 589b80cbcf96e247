/*
 * Decides at the start of a scene whether a returning player is due money, and opens the panel
 * that pays it. Initialize lets Greet run unless the saved flag is set and no later day has begun.
 * Greet compares the saved exit time with the present and picks a factor, by which CreatePanel
 * multiplies the stat's value. Initialize saves after Greet, so the flag and the changed day are
 * written together.
 */
#include "game/welcome/welcome_back_manager.h"

#include "core/save/save_system.h"
#include "core/stats/idle_parameter_data.h"
#include "core/text/letter_case.h"
#include "core/text/line_breaks.h"
#include "core/wallet/currency.h"
#include "engine/base/format.h"
#include "engine/data/describe.h"
#include "game/welcome/welcome_back_panel.h"

namespace vf {
namespace {

constexpr int hourSeconds = 3600;

}  // namespace

VF_DESCRIBE(WelcomeBackManager) {
    VF_FIELDS(addCurrencyPanel, panelParent, namePanelText, parameterText, parameterData, currency,
              OnEndAddCurrencyHandler, currentDayValueKof, nextDayValueKof, hour);
    VF_OPERATIONS(Initialize, CreatePanel);
}

void WelcomeBackManager::Initialize() {
    SaveData& save = SaveSystem::ins->save;
    const bool isLaterDay = save.prevTimeGame.day < TimeDataPair::Now().day;
    if (save.isShowWelcomeBack && !isLaterDay) return;
    Greet();
    save.isShowWelcomeBack = true;
    SaveSystem::ins->SaveJson();
}

void WelcomeBackManager::Greet() {
    SaveSystem& saves = *SaveSystem::ins;
    const TimeDataPair exit = saves.save.prevTimeGame;
    const TimeDataPair now = TimeDataPair::Now();
    const auto secondsAway = static_cast<float>(std::abs(exit.time - now.time));
    Log("Initialize Welcome Back |  End ", exit.time, "  current ", now.time, "  Delta ", secondsAway, "  Day0 ",
        exit.day, "  Day ", now.day, "  Day ", std::abs(now.day - exit.day));

    // The test is strict: with hour at 2 the player must have been away more than 7200 seconds,
    // and exactly 7200 earns nothing.
    if (now.day == exit.day && secondsAway > hour * hourSeconds) {
        CreatePanel(currentDayValueKof);
        Log("Show Welcome Back 0");
    } else if (exit.day < now.day) {
        CreatePanel(nextDayValueKof);
        saves.InitializeTimeData();
        // A run that began before midnight has just filed yesterday as its last day, and would be paid again.
        saves.save.prevTimeGame.day = now.day;
        Log("Show Welcome Back 1");
    } else {
        // Also reached when the saved day lies ahead of today, as after the clock was set back.
        Log("No Show Welcome Back");
    }
}

void WelcomeBackManager::CreatePanel(float factor) {
    parameterData->GetSave();
    // The Ref is tested when the payment ends, so a manager that has gone by then is not called.
    const auto onPaid = [self = Ref<WelcomeBackManager>(this)] {
        if (self) self->OnEndAddCurrencyHandler.Invoke();
    };
    Instantiate(addCurrencyPanel, panelParent)
        ->Initialize(WithLineBreaks(namePanelText), UpperCase(Format(parameterText, parameterData->name)),
                     parameterData->icon, parameterData->Value() * factor, *currency, onPaid);
}

}  // namespace vf
