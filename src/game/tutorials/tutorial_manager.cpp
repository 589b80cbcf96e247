/*
 * Finds the first tutorial in the list that is due and passes calls on to the optional control
 * hint. IsActiveTutorial stores the index it finds; GetLevel and Done work on that index through
 * Pending, so a search must come before them. Once Done has set the flag, GetLevel gives null
 * until another search finds a tutorial.
 */
#include "game/tutorials/tutorial_manager.h"

#include "core/parameters/parameter.h"
#include "core/save/save_system.h"
#include "engine/canvas/label.h"
#include "engine/data/describe.h"
#include "game/tutorials/tutorial.h"
#include "game/tutorials/tutorial_hint.h"

namespace vf {

VF_DESCRIBE(TutorialManager) {
    VF_FIELDS(tutorials, tutorialStartTextUI, hintControl);
    VF_OPERATIONS(Initialize, Done, ActiveHintControl, ActiveTimerHintControl, DeactiveTimerHintControl,
                  SetStartTutorialText);
}

void TutorialManager::Initialize(int level) {
    for (const Ref<Tutorial>& tutorial : tutorials) tutorial->parameter->GetSave();
    SaveSystem::ins->SaveJson();
    // A newcomer sees the hint at once, others after the wait. With no tutorials level 1 alone
    // decides, and front() is not reached.
    const bool isNewcomer = level == 1 && (tutorials.empty() || tutorials.front()->isActivation());
    if (isNewcomer) {
        ActiveHintControl();
    } else {
        ActiveTimerHintControl();
    }
}

bool TutorialManager::IsActiveTutorial() {
    const auto due = std::ranges::find_if(tutorials, [](const Tutorial* tutorial) { return tutorial->isActivation(); });
    // The old index stays, which does no harm because Pending tests that tutorial again.
    if (due == tutorials.end()) return false;
    id_ = static_cast<size_t>(due - tutorials.begin());
    return true;
}

Tutorial* TutorialManager::Pending() const {
    return id_ < tutorials.size() && tutorials[id_]->isActivation() ? tutorials[id_].get() : nullptr;
}

Arena* TutorialManager::GetLevel() const {
    const Tutorial* tutorial = Pending();
    return tutorial ? tutorial->level.get() : nullptr;
}

void TutorialManager::Done() {
    if (const Tutorial* tutorial = Pending()) tutorial->parameter->SetSave(1);
}

void TutorialManager::ActiveHintControl() {
    if (hintControl) hintControl->IsActive(true);
}

void TutorialManager::ActiveTimerHintControl() {
    if (hintControl) hintControl->ActiveTimer();
}

void TutorialManager::DeactiveTimerHintControl() {
    if (hintControl) hintControl->DeactiveTimer();
}

void TutorialManager::SetStartTutorialText(const std::string& text) { tutorialStartTextUI->text = text; }

}  // namespace vf
