// How a level lists its enemies on the mission panel.

#include "game/levels/level.h"
#include "game/main/ui_manager.h"
#include "game/missions/level_mission.h"

namespace vf {
namespace {

// The limit itself still gets single portraits: 10 enemies are shown one by one, 11 as a counter.
constexpr size_t kMostPortraits = 10;

Texture* PortraitOf(IEnemy& enemy) {
    Texture* portrait = enemy.Portrait();
    return portrait ? portrait : UIManager::ins->enemyIcon.get();
}

void ListAsCounter(LevelMission& panel, const std::vector<IEnemy*>& enemies) {
    std::vector<Event<>*> deaths;
    for (IEnemy* enemy : enemies) deaths.push_back(&enemy->GetOnDeadHandler());
    // A single unit receives the death events of all the enemies passed in, where the other lists
    // create one unit for each enemy.
    panel.CreateMissionUnit(UIManager::ins->enemyIcon, deaths);
}

void ListBosses(LevelMission& panel, const std::vector<IEnemy*>& bosses) {
    for (IEnemy* boss : bosses) {
        Event<>* onDead = &boss->GetOnDeadHandler();
        Event<float>* onHealth = &boss->GetOnHealthHandler();
        // A lone boss gets the Boss panel, which is also given its energy event. Two or more get
        // default panels that follow death and health only.
        if (bosses.size() == 1) {
            panel.CreateMissionUnit(PortraitOf(*boss), onDead, onHealth, &boss->GetOnEnergyHandler(),
                                    TypeMissionPanel::Boss);
        } else {
            panel.CreateMissionUnit(PortraitOf(*boss), onDead, onHealth, TypeMissionPanel::Default);
        }
    }
}

}  // namespace

void Level::CreateEnemyMission() {
    LevelMission& panel = *UIManager::ins->levelMission;
    // The units of an earlier call go first; otherwise a second Initialize would list the enemies
    // twice.
    panel.DestroyMissionUnit();
    const std::vector<IEnemy*> ordinary = GetTypeEnemies(TypeEnemy::Default);
    // The whole list is counted, bosses and empty entries included: 9 ordinary enemies and 2
    // bosses make 11 and so lead to the counter.
    if (enemies.size() > kMostPortraits) {
        ListAsCounter(panel, ordinary);
        return;
    }
    // Bosses are listed first, so their units are created ahead of the ordinary enemies'.
    ListBosses(panel, GetTypeEnemies(TypeEnemy::Boss));
    for (IEnemy* enemy : ordinary) {
        panel.CreateMissionUnit(PortraitOf(*enemy), &enemy->GetOnDeadHandler(), TypeMissionPanel::Default);
    }
}

}  // namespace vf
