#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace vf {

class Currency;
class IdleParameterData;
class InteractiveArea;
class Parameter;
class TutorialArrowDirection;

/// Guides the first visit to training with an arrow and a line of text: earn shards, refill, upgrade, pay the shrine,
/// learn the way out, finish the level. Each step listens for what completes it and then asks Initialize for the next.
/// The controller also calls Initialize for every level it builds, which moves the current step into that level.
class TrainingTutorialManager : public Component {
    VF_TYPE(TrainingTutorialManager, Component)
public:
    /// The numbers are saved.
    enum class Step { Attack, Recovery, Upgrade, Exchange, Exit, Finish, Done };

    Ref<Parameter> parameter;  ///< The step at which a new visit takes the guide up again.
    Ref<TutorialArrowDirection> arrowDirection;

    Ref<Currency> currencyDoneAttackEnemy;      ///< What the attack step counts.
    Ref<IdleParameterData> upgradePd;           ///< The first attack step's goal is its start value...
    float currencyAmountToDoneAttackEnemy = 0;  ///< ...and this much more.
    float currencyAmountToExchange = 0;         ///< The goal of an attack step after the upgrade.
    float distanceDoneAttackEnemy = 0;          ///< Metres from the spawner at which the arrow goes out.
    float distanceDone = 0;                     ///< The same for an area. Keep it inside the area's trigger.

    std::string attackEnemyTaskText;  ///< {0} is the goal; the currency's icon is added.
    std::string recoveryTaskText;
    std::string upgradeParametersTaskText;
    std::string exchangeTaskText;
    Ref<Node> exitTutorialGo;  ///< Points out the way back. Have it call Initialize when it is dismissed.

    Step DoneTutorial() const;
    void DoneTutorial(Step step);
    /// Whether the attack step's goal is still to be reached.
    bool IsActiveAttackEnemy() const;
    /// Whether the fighter's energy is spent.
    bool IsActiveRecovery() const;

    /// Shows the step that is due.
    void Initialize();

    void ActiveAttackEnemy();
    void DoneAttackEnemy();
    void AttackEnemyActiveRecovery(float energyFraction);
    void AttackEnemyActiveUpgradeParemeters();
    void AttackEnemyActiveExchange();

    void ActiveRecovery();
    void DoneRecovery();

    void ActiveUpgradeParameters();
    void DoneUpgradeParameters();
    void UpgradeParametersActiveExchange();

    void ActiveExchange();
    void DoneExchange();
    void ExchangeActoveExit();

    void ActiveExit();

    void ActiveFinish();
    void Active2Finish();
    void DoneFinish();

private:
    /// Takes the guide up where the last visit left it, unless that has been done.
    void Resume();
    void Started() override;
    void GoTo(Step step);
    void AttackOrRecover();
    double Goal() const;
    /// Stores that the guide has come at least this far.
    void Reach(Step step);
    void PointTo(Node& place, float distance, std::function<void()> onArrival = {}) const;
    void HideDirections() const;
    /// Keeps the steps up to the shrine from being set off again once they are over.
    void StopWatchingFight();

    /// Adds the listener unless the event has it already.
    template <class... Args, class Listener>
    void Listen(Event<Args...>& event, Listener listener) {
        event.Remove(this, listener);
        event.Add(this, listener);
    }

    std::optional<Step> currentTutorial;
};

}  // namespace vf
