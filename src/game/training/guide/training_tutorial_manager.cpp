/*
 * Leads the player through the training arena with an arrow, a task line and listeners on the
 * level. Two values drive it: currentTutorial, the step being shown, and DoneTutorial, the stored
 * progress from which a later visit resumes. GoTo sets the step and Initialize dispatches to its
 * Active method, which points the way and listens for the event that ends it; the Done methods
 * take those listeners off and move on. The shown step may fall back to fighting or recovery while
 * the stored one stays.
 */
#include "game/training/guide/training_tutorial_manager.h"

#include <algorithm>

#include "combat/fighters/training_player.h"
#include "core/parameters/parameter.h"
#include "core/save/save_system.h"
#include "core/stats/idle_parameter_data.h"
#include "core/text/convert_format.h"
#include "core/wallet/currency.h"
#include "enemies/training/enemy_spawner.h"
#include "engine/base/format.h"
#include "engine/data/describe.h"
#include "game/training/areas/buy_interactive_area_item.h"
#include "game/training/areas/choise_of_desire.h"
#include "game/training/areas/interactive_area.h"
#include "game/training/guide/task_info.h"
#include "game/training/guide/tutorial_arrow_direction.h"
#include "game/training/levels/training_level.h"
#include "game/training/training_game_logic.h"
#include "game/training/training_ui_manager.h"

namespace vf {
namespace {

using Guide = TrainingTutorialManager;

// Looked up on each call, so the guide follows a change of level or player. All of these must
// exist before a step is shown.
TrainingLevel& CurrentLevel() { return *TrainingGameLogic::ins->gameLevel; }
TrainingPlayer& CurrentPlayer() { return *TrainingGameLogic::ins->gamePlayer; }
TaskInfo& Task() { return *TrainingUIManager::ins->taskInfo; }

/// None in a level without a shrine.
InteractiveArea* ShrineZone() {
    const ChoiseOfDesire* shrine = CurrentLevel().choiceOfDesireBIAI;
    return shrine ? shrine->buyInteractive->interactiveArea.get() : nullptr;
}

}  // namespace

VF_DESCRIBE(TrainingTutorialManager) {
    VF_FIELDS(parameter, arrowDirection, currencyDoneAttackEnemy, upgradePd, currencyAmountToDoneAttackEnemy,
              currencyAmountToExchange, distanceDoneAttackEnemy, distanceDone);
    VF_FIELDS(attackEnemyTaskText, recoveryTaskText, upgradeParametersTaskText, exchangeTaskText, exitTutorialGo);
    VF_OPERATIONS(Initialize, ActiveAttackEnemy, ActiveRecovery, ActiveUpgradeParameters, ActiveExchange, ActiveExit,
                  ActiveFinish, Active2Finish);
    VF_OPERATIONS(DoneAttackEnemy, AttackEnemyActiveRecovery, AttackEnemyActiveUpgradeParemeters,
                  AttackEnemyActiveExchange, DoneRecovery, DoneUpgradeParameters, UpgradeParametersActiveExchange,
                  DoneExchange, ExchangeActoveExit, DoneFinish);
}

Guide::Step TrainingTutorialManager::DoneTutorial() const {
    const int saved = ConvertFormat::Truncate(parameter->GetSave());
    // A damaged save is brought into the range of steps, so the switch in Initialize gets a known
    // one.
    return static_cast<Step>(std::clamp(saved, 0, static_cast<int>(Step::Done)));
}

void TrainingTutorialManager::DoneTutorial(Step step) { parameter->SetSave(static_cast<int>(step)); }

// Only moves the stored progress forward, so repeating an early step does not undo a later one.
void TrainingTutorialManager::Reach(Step step) {
    if (DoneTutorial() < step) DoneTutorial(step);
}

void TrainingTutorialManager::Started() {
    // If the save system is not there yet, nothing is lost: Initialize calls Resume as well.
    if (SaveSystem::ins) Resume();
}

void TrainingTutorialManager::Resume() {
    // Read from the save once; after that the step in memory leads, and carries on into the next
    // level.
    if (currentTutorial) return;
    // Whoever left at the shrine has found the way out.
    if (DoneTutorial() == Step::Exit) DoneTutorial(Step::Finish);
    currentTutorial = DoneTutorial();
}

// With a start value of 50 and currencyAmountToDoneAttackEnemy at 20, the goal is 70 until the
// upgrade is behind the player; then it is currencyAmountToExchange alone.
double TrainingTutorialManager::Goal() const {
    if (DoneTutorial() > Step::Upgrade) return currencyAmountToExchange;
    return upgradePd->StartValue() + currencyAmountToDoneAttackEnemy;
}

bool TrainingTutorialManager::IsActiveAttackEnemy() const {
    Log("Training Tutorial IsActiveAttack ", upgradePd->StartValue());
    return currencyDoneAttackEnemy->Value() < Goal();
}

bool TrainingTutorialManager::IsActiveRecovery() const { return CurrentPlayer().Energy() == 0; }

// The step is a request: for Attack and Recovery, AttackOrRecover may settle on another one by
// energy, wallet and progress.
void TrainingTutorialManager::GoTo(Step step) {
    currentTutorial = step;
    Initialize();
}

void TrainingTutorialManager::Initialize() {
    Resume();
    Log("Training Tutorial Initialize ", static_cast<int>(*currentTutorial), " | Done ",
        static_cast<int>(DoneTutorial()));
    switch (*currentTutorial) {
        case Step::Attack:
        case Step::Recovery:
            return AttackOrRecover();
        case Step::Upgrade:
            return ActiveUpgradeParameters();
        case Step::Exchange:
            return ActiveExchange();
        case Step::Exit:
            return ActiveExit();
        case Step::Finish:
            return ActiveFinish();
        case Step::Done:
            return;
    }
}

void TrainingTutorialManager::AttackOrRecover() {
    const Step done = DoneTutorial();
    // With no energy left, a guide at Attack sends the player to recover only if no step is done
    // yet and the goal is met. At Recovery it does so before the upgrade, or again while the
    // exchange is the stored step.
    const bool needsRecovery =
        IsActiveRecovery() && (currentTutorial == Step::Attack ? done <= Step::Attack && !IsActiveAttackEnemy()
                                                               : done < Step::Upgrade || done == Step::Exchange);
    if (needsRecovery) {
        currentTutorial = Step::Recovery;
        ActiveRecovery();
    } else if (IsActiveAttackEnemy()) {
        currentTutorial = Step::Attack;
        ActiveAttackEnemy();
    } else if (done <= Step::Recovery) {
        // Also for a visit that begins with the goal met already: there is no fight left to wait for.
        ActiveUpgradeParameters();
    } else if (done <= Step::Exchange) {
        ActiveExchange();
    }
}

void TrainingTutorialManager::PointTo(Node& place, float distance, std::function<void()> onArrival) const {
    arrowDirection->Active(&CurrentPlayer().node(), &place, distance, std::move(onArrival));
}

void TrainingTutorialManager::HideDirections() const {
    // The arrow and the task line go together here; DoneAttackEnemy hides just the arrow, since
    // its task goes on.
    arrowDirection->Deactive(false);
    Task().Deactive();
}

void TrainingTutorialManager::ActiveAttackEnemy() {
    Log("Training Tutorial ActiveAttack");
    PointTo(CurrentLevel().enemySpawners.at(0)->node(), distanceDoneAttackEnemy, [this] { DoneAttackEnemy(); });
    Task().Active(Format(attackEnemyTaskText, ConvertFormat::Number(Goal())) +
                  Format("<sprite index={0}>", currencyDoneAttackEnemy->spriteId));
    Listen(CurrentPlayer().OnEnergyHandler, &Guide::AttackEnemyActiveRecovery);
}

void TrainingTutorialManager::DoneAttackEnemy() {
    Listen(CurrentPlayer().OnEnergyHandler, &Guide::AttackEnemyActiveRecovery);
    arrowDirection->Deactive(false);
    // Chosen by the same test as in Goal, so the amount that is waited for and the step that
    // follows belong together.
    const auto checkGoal =
        DoneTutorial() > Step::Upgrade ? &Guide::AttackEnemyActiveExchange : &Guide::AttackEnemyActiveUpgradeParemeters;
    Listen(currencyDoneAttackEnemy->OnChangeValue, checkGoal);
    // Enemies may have come to the fighter and paid the goal before he got here.
    (this->*checkGoal)();
}

void TrainingTutorialManager::AttackEnemyActiveRecovery(float /*energyFraction*/) {
    // Running out of energy with the goal already met is left to the wallet's listener, which
    // moves on instead.
    if (CurrentPlayer().Energy() > 0 || !IsActiveAttackEnemy()) return;
    // Removed before the step changes, so further energy changes do not restart the recovery;
    // ActiveAttackEnemy listens again.
    CurrentPlayer().OnEnergyHandler.Remove(this, &Guide::AttackEnemyActiveRecovery);
    GoTo(Step::Recovery);
}

void TrainingTutorialManager::AttackEnemyActiveUpgradeParemeters() {
    if (IsActiveAttackEnemy()) return;
    // Recovery counts as done even if the player never needed it, so a later visit with the goal
    // met and energy left goes straight to the upgrade.
    Reach(Step::Recovery);
    GoTo(Step::Upgrade);
}

void TrainingTutorialManager::AttackEnemyActiveExchange() {
    if (!IsActiveAttackEnemy()) GoTo(Step::Exchange);
}

void TrainingTutorialManager::ActiveRecovery() {
    Log("Training Tutorial ActiveRecovery");
    InteractiveArea& area = *CurrentLevel().characterRecoveryIA;
    Listen(area.OnActiveHandler, &Guide::DoneRecovery);
    // Arriving and the area's own activation both end the step; DoneRecovery then removes the
    // listener and hides the arrow.
    PointTo(area.node(), distanceDone, [this] { DoneRecovery(); });
    Task().Active(recoveryTaskText);
}

void TrainingTutorialManager::DoneRecovery() {
    Reach(Step::Recovery);
    CurrentLevel().characterRecoveryIA->OnActiveHandler.Remove(this, &Guide::DoneRecovery);
    HideDirections();
    // Going to Attack rather than Recovery matters when energy is still 0 on arrival:
    // AttackOrRecover would otherwise choose recovery again.
    if (IsActiveAttackEnemy()) return GoTo(Step::Attack);
    GoTo(DoneTutorial() <= Step::Recovery ? Step::Upgrade : Step::Exchange);
}

void TrainingTutorialManager::ActiveUpgradeParameters() {
    Log("Training Tutorial ActiveUpgradeParameters");
    // The goal is met; without this, more coins would start this step over.
    currencyDoneAttackEnemy->OnChangeValue.Remove(this, &Guide::AttackEnemyActiveUpgradeParemeters);
    InteractiveArea& area = *CurrentLevel().characterUpgradeIA;
    Listen(area.OnActiveHandler, &Guide::DoneUpgradeParameters);
    // No arrival callback: coming near is not enough, the area has to activate.
    PointTo(area.node(), distanceDone);
    Task().Active(upgradeParametersTaskText);
}

void TrainingTutorialManager::DoneUpgradeParameters() {
    InteractiveArea& area = *CurrentLevel().characterUpgradeIA;
    area.OnActiveHandler.Remove(this, &Guide::DoneUpgradeParameters);
    HideDirections();
    // Moves on only when the player leaves the area. Progress is not stored until then, so whoever
    // quits inside is shown the upgrade again.
    Listen(area.OnDeactiveHandler, &Guide::UpgradeParametersActiveExchange);
}

void TrainingTutorialManager::UpgradeParametersActiveExchange() {
    DoneTutorial(Step::Exchange);
    CurrentLevel().characterUpgradeIA->OnDeactiveHandler.Remove(this, &Guide::UpgradeParametersActiveExchange);
    Task().Deactive();
    // Any amount left is enough to be sent to the shrine, even 30 with a goal of 100; only an
    // empty wallet leads back to the fight.
    GoTo(currencyDoneAttackEnemy->Value() > 0 ? Step::Exchange : Step::Attack);
}

void TrainingTutorialManager::ActiveExchange() {
    Log("Training Tutorial ActiveExchange");
    currencyDoneAttackEnemy->OnChangeValue.Remove(this, &Guide::AttackEnemyActiveExchange);
    // Cannot loop: the goal is still unmet when AttackOrRecover tests it, so it picks Attack and
    // does not return here.
    if (currencyDoneAttackEnemy->Value() == 0 && IsActiveAttackEnemy()) return GoTo(Step::Attack);
    InteractiveArea* zone = ShrineZone();
    // The step stays at Exchange, so an Initialize in a level that has a shrine shows it.
    if (!zone) return HideDirections();
    Listen(zone->OnActiveHandler, &Guide::DoneExchange);
    PointTo(zone->node(), distanceDone);
    Task().Active(exchangeTaskText);
}

void TrainingTutorialManager::DoneExchange() {
    ShrineZone()->OnActiveHandler.Remove(this, &Guide::DoneExchange);
    // These listeners could still send the guide back to fighting or recovery after the exchange.
    StopWatchingFight();
    HideDirections();
    Listen(ShrineZone()->OnDeactiveHandler, &Guide::ExchangeActoveExit);
    // Stored on activation, not on leaving, so quitting at the shrine does not ask for the
    // exchange again.
    DoneTutorial(Step::Exit);
}

void TrainingTutorialManager::StopWatchingFight() {
    CurrentPlayer().OnEnergyHandler.RemoveAllOf(this);
    currencyDoneAttackEnemy->OnChangeValue.RemoveAllOf(this);
    if (InteractiveArea* recovery = CurrentLevel().characterRecoveryIA) recovery->OnActiveHandler.RemoveAllOf(this);
}

void TrainingTutorialManager::ExchangeActoveExit() {
    ShrineZone()->OnDeactiveHandler.Remove(this, &Guide::ExchangeActoveExit);
    DoneTutorial(Step::Exit);
    GoTo(Step::Exit);
}

void TrainingTutorialManager::ActiveExit() {
    if (DoneTutorial() > Step::Exit) return;
    Log("Training Tutorial ActiveExit");
    // Set directly instead of through GoTo, so the finish is not shown until the next Initialize.
    // Storing it as well keeps the exit hint from coming up a second time.
    currentTutorial = Step::Finish;
    DoneTutorial(Step::Finish);
    exitTutorialGo->SetActive(true);
}

void TrainingTutorialManager::ActiveFinish() {
    if (DoneTutorial() > Step::Finish) return;
    Log("Training Tutorial ActiveFinish");
    // With the enemies dead already, the event below would not come any more.
    if (CurrentLevel().IsDeadAllEnemy()) return Active2Finish();
    // It may still point at the finish of a level that was won without it going out.
    arrowDirection->Deactive(false);
    Listen(CurrentLevel().OnAllEnemyDeadHandler, &Guide::Active2Finish);
}

void TrainingTutorialManager::Active2Finish() {
    Log("Training Tutorial Active2Finish");
    // Changes nothing when ActiveFinish came here directly, without listening.
    CurrentLevel().OnAllEnemyDeadHandler.Remove(this, &Guide::Active2Finish);
    PointTo(CurrentLevel().finishIA->node(), distanceDone, [this] { DoneFinish(); });
}

void TrainingTutorialManager::DoneFinish() {
    Log("Training Tutorial DoneFinish");
    arrowDirection->Deactive(false);
    // Initialize does nothing for Done, so the guide stays silent from here on, and the stored
    // step keeps it so on later visits.
    currentTutorial = Step::Done;
    DoneTutorial(Step::Done);
}

}  // namespace vf
