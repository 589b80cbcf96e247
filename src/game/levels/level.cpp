/*
 * Holds the enemies of a main-mode level, decides when it is won, and checks and lays out its
 * data. GetEnemies turns the listed `getIEnemies` into `enemies`, which the start, the gravity and
 * the test for victory all read, so Initialize has to run before them. A reported death goes to
 * CheckDoneTask, which completes the game's level once no enemy is alive. SetSizeLevel stands
 * apart from the fight: it derives the walls and camera limits from the layout fields.
 */
#include "game/levels/level.h"

#include <set>

#include "combat/fighters/player.h"
#include "combat/health/mob_parameter.h"
#include "engine/data/describe.h"
#include "engine/physics/rigid_body.h"
#include "game/main/game_logic.h"

namespace vf {
namespace {

constexpr float kLeastDepthGravity = 0.1f;

void PlaceWall(Node* wall, Vec2 centre, Vec2 size, float thickness) {
    if (!wall) return;
    wall->LocalPosition(Vec3(centre, 0));
    wall->LocalScale(Vec3(size, thickness));
}

}  // namespace

VF_DESCRIBE(Level) {
    VF_FIELDS(getIEnemies, cameraLimitRect, levelSize, midleDown, colliderWidth);
    VF_FIELDS(colliderOffsetL, colliderOffsetR, colliderOffsetT, colliderOffsetD);
    VF_FIELDS(colliderLT, colliderRT, colliderTT, colliderDT);
    VF_OPERATIONS(Initialize, GetEnemies, StartActionEnemy, CheckDoneTask, CreateEnemyMission, SetSizeLevel);
}

void Level::Validate(const Value& source) const {
    Arena::Validate(source);
    CheckBodyNames(source);
    CheckEnemiesAreListed(source);
}

void Level::CheckBodyNames(const Value& source) const {
    std::set<std::string> names;
    for (const MobParameter* body : node().GetAllInChildren<MobParameter>(true)) {
        // A body within a body, such as the ward of an armour, is named by its template.
        const Node* above = body->node().Parent();
        if (above && above->GetInParents<MobParameter>()) continue;
        // `second` is true for a name not seen before, so only a repeated name reaches the
        // failure.
        if (names.insert(body->node().Name()).second) continue;
        source.Fail(Concat("two bodies are named ", body->node().Name(), ", so a blast would hit only one of them"));
    }
}

void Level::CheckEnemiesAreListed(const Value& source) const {
    for (const GetIEnemy* listed : getIEnemies) {
        if (!listed || !listed->GetEnemy()) source.Fail("getIEnemies lists something that is not an enemy");
    }
}

void Level::Initialize() {
    GetEnemies();
    CreateEnemyMission();
}

void Level::GetEnemies() {
    enemies.clear();
    for (const GetIEnemy* listed : getIEnemies) {
        // An entry whose GetEnemy gives null is still added, so code that reads `enemies` has to
        // test each one.
        if (listed) enemies.emplace_back(listed->GetEnemy());
    }
}

std::vector<IEnemy*> Level::GetTypeEnemies(TypeEnemy type) const {
    std::vector<IEnemy*> found;
    for (IEnemy* enemy : enemies) {
        if (enemy && enemy->GetTypeEnemy() == type) found.push_back(enemy);
    }
    return found;
}

bool Level::IsBoss() {
    // Collecting first lets this answer for a level on which Initialize has not run. It also
    // refills `enemies` as a side effect.
    GetEnemies();
    return GetBoss();
}

void Level::StartActionEnemy() {
    for (IEnemy* enemy : enemies) {
        if (enemy) enemy->StartAction();
    }
}

bool Level::IsDeadAllEnemy() const {
    // Empty entries count as dead, and so does an empty list: none_of is true when there is
    // nothing to test.
    return std::ranges::none_of(enemies,
                                [](const IEnemy* enemy) { return enemy && enemy->GetMobParameter()->isLive(); });
}

void Level::CheckDoneTask(MobParameter* enemyMob) {
    // Stored before the test, so that whatever Complete sets off can already read who died last.
    lastDeadEnemy = enemyMob;
    // The dying enemy must no longer be live when it reports, or the last death would not complete
    // the level.
    if (IsDeadAllEnemy()) GameLogic::ins->Complete();
}

void Level::SetGravityObjects() {
    std::vector<MobParameter*> fighters;
    for (const IEnemy* enemy : enemies) {
        if (enemy) fighters.push_back(enemy->GetMobParameter());
    }
    // Gravity leaves the plane when it has a centre, or a z part beyond 0.1 in either direction. A
    // z of 0.05 is ignored, and no handler is bound.
    if (isLocalGravity() || std::abs(gravityVector.z) > kLeastDepthGravity) FreeBodiesAtDeath(fighters);
    // Added only after the step above, so the player's body is not among those freed at death.
    if (GameLogic::ins && GameLogic::ins->gamePlayer) fighters.push_back(GameLogic::ins->gamePlayer->mobParameter);
    SetGravityOf(std::move(fighters));
}

void Level::FreeBodiesAtDeath(const std::vector<MobParameter*>& bodies) {
    for (MobParameter* body : bodies) {
        // SetGravityObjects is repeated for every new player; without this removal each run would
        // bind one more handler to the same enemy.
        body->onDead.RemoveAllOf(this);
        body->onDead.Add(this, [body] {
            // The main bone is asked for at the moment of death, not when binding, and there may
            // be none.
            if (RigidBody* mainBone = body->MainBone()) mainBone->ClearConstraints();
        });
    }
}

void Level::SetSizeLevel() {
    const float thickness = colliderWidth;
    // `midleDown` is the middle of the bottom edge, so the left edge lies half a width from it. At
    // (0, 0) with a size of 20 by 10, x runs from -10 to 10 and y from 0 to 10.
    const Rect area{midleDown.x - levelSize.x / 2, midleDown.y, levelSize.x, levelSize.y};
    const Vec2 centre = area.Center();
    const Vec2 low = area.Min();
    const Vec2 high = area.Max();

    const Vec2 upright{thickness, area.height};
    // Each wall is centred half a thickness outside its edge, which puts its inner face on the
    // edge: with the edge at -10 and a thickness of 1, the wall fills -11 to -10.
    PlaceWall(colliderLT, {low.x - thickness / 2, centre.y}, upright, thickness);
    PlaceWall(colliderRT, {high.x + thickness / 2, centre.y}, upright, thickness);
    // The top and bottom walls reach one thickness further at both ends to close the corners: a
    // width of 20 becomes 22.
    const Vec2 flat{area.width + 2 * thickness, thickness};
    PlaceWall(colliderTT, {centre.x, high.y + thickness / 2}, flat, thickness);
    PlaceWall(colliderDT, {centre.x, low.y - thickness / 2}, flat, thickness);

    // The order is left, right, bottom, top. Offsets are added, so 2 moves a left limit of -10
    // inwards to -8, while the right limit needs a negative offset to move inwards.
    cameraLimitRect = {low.x + colliderOffsetL, high.x + colliderOffsetR, low.y + colliderOffsetD,
                       high.y + colliderOffsetT};
}

}  // namespace vf
