#include "harness/fight_referee.h"

#include "combat/fighters/player.h"
#include "combat/health/aim_marker.h"
#include "combat/health/mob_parameter.h"
#include "core/camera/camera_manager.h"
#include "enemies/enemy.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_group.h"
#include "engine/canvas/ui_rect.h"
#include "engine/geometry/mesh.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/levels/level.h"
#include "game/main/game_logic.h"
#include "game/main/ui_manager.h"
#include "ui/hud/ui_target_manager.h"

namespace vf {
namespace {

/// What must be wholly on the screen: the head, and the chest with the shoulders. Metres about each centre.
constexpr float kHeadReach = 0.3f;
constexpr float kChestReach = 0.45f;
/// The camera may look away from the fighter, at a ball in flight or where it burst, and is then slow to come back:
/// at its speed of 2.5 a second it has come 95% of the way in 1.2 s. The fighter must be framed only once the camera
/// has followed something this close to them for that long.
constexpr float kNearFighter = 1.5f;
constexpr float kComingBack = 1.2f;
/// Scenery this close in front of the fighter's centre is the ground or wall they stand against.
constexpr float kContact = 0.35f;
/// What the fight screen shows besides the markers, by path below the canvas. The wallet's own node holds its pill,
/// and only its text and icon count among its children: the coins that fly from it are effects.
struct Display {
    const char* path;
    bool isOwnOnly = false;
};
constexpr std::array kDisplays = {Display{"Wallet", true},     Display{"Wallet/Text"},    Display{"Wallet/Icon"},
                                  Display{"Fight/PlayerBars"}, Display{"Fight/Missions"}, Display{"Header"},
                                  Display{"Settings"},         Display{"Super"}};

/// The point, and how far it must stay from the edge, in world space.
struct Spot {
    const char* name;
    Vec3 centre;
    float reach;
};

Vec3 DrawnCentre(const Node& limb) {
    const auto* collider = limb.Get<Collider>();
    return Vec3(limb.DrawnMatrix() * Vec4(collider ? collider->Center() : Vec3(), 1));
}

std::array<Spot, 2> HeroSpots(const Player& hero) {
    const std::vector<Ref<AimMarker>>& limbs = hero.mobParameter->aimMarkers;
    return {Spot{"head", DrawnCentre(limbs.at(2)->node()), kHeadReach},
            Spot{"chest", DrawnCentre(limbs.at(1)->node()), kChestReach}};
}

/// Whether a ball lies wholly inside the picture, and in front of the camera.
bool IsFramed(const View& view, const Spot& spot) {
    const Vec3 middle = view.WorldToViewport(spot.centre);
    const Vec3 side = view.WorldToViewport(spot.centre + view.right * spot.reach) - middle;
    const Vec3 above = view.WorldToViewport(spot.centre + view.up * spot.reach) - middle;
    const Vec2 margin(std::abs(side.x), std::abs(above.y));
    return middle.z > view.lens.nearClip && glm::all(glm::greaterThanEqual(Vec2(middle), margin)) &&
           glm::all(glm::lessThanEqual(Vec2(middle), Vec2(1) - margin));
}

/// Distance along the ray to the nearest of the mesh's triangles that it crosses, in the ray's units.
std::optional<float> CastAtMesh(const MeshRenderer& renderer, Vec3 origin, Vec3 direction) {
    const MeshData& data = renderer.mesh->Data(renderer.mesh->LodCount() - 1);
    const Mat4 toLocal = glm::inverse(renderer.node().DrawnMatrix());
    const Vec3 from(toLocal * Vec4(origin, 1));
    const Vec3 way(toLocal * Vec4(direction, 0));
    std::optional<float> nearest;
    for (size_t i = 0; i + 2 < data.indices.size(); i += 3) {
        const Vec3 a = data.vertices[data.indices[i]].position;
        const Vec3 ab = data.vertices[data.indices[i + 1]].position - a;
        const Vec3 ac = data.vertices[data.indices[i + 2]].position - a;
        const Vec3 p = glm::cross(way, ac);
        const float det = glm::dot(ab, p);
        if (std::abs(det) < 1e-9f) continue;
        const Vec3 s = from - a;
        const float u = glm::dot(s, p) / det;
        const Vec3 q = glm::cross(s, ab);
        const float v = glm::dot(way, q) / det;
        const float t = glm::dot(ac, q) / det;
        if (u < 0 || v < 0 || u + v > 1 || t <= 0) continue;
        if (!nearest || t < *nearest) nearest = t;
    }
    return nearest;
}

/// The drawn scenery of the level: everything with a mesh that is neither a fighter nor spawned by the fight.
std::vector<Ref<MeshRenderer>> Scenery(const Level& level) {
    std::vector<Ref<MeshRenderer>> scenery;
    const Node* enemies = level.node().Find("Enemies");
    const Node* spawned = level.otherParentT.get();
    for (MeshRenderer* renderer : level.node().GetAllInChildren<MeshRenderer>()) {
        const Node& node = renderer->node();
        if (!renderer->IsOn() || !renderer->mesh || node.GetInParents<MobParameter>()) continue;
        if ((enemies && node.IsWithin(enemies)) || (spawned && node.IsWithin(spawned))) continue;
        scenery.emplace_back(renderer);
    }
    return scenery;
}

/// The scenery that stands between the eye and the point, if any.
const MeshRenderer* Hider(const std::vector<Ref<MeshRenderer>>& scenery, Vec3 eye, Vec3 point) {
    const Vec3 way = point - eye;
    const float reach = 1 - kContact / Length(way);
    for (const MeshRenderer* renderer : scenery) {
        if (!renderer || !renderer->IsOn()) continue;
        const BoundingSphere ball = *renderer->Bounds();
        // A first look at the ball around it.
        const float along = Clamp(glm::dot(ball.center - eye, way) / glm::dot(way, way), 0.0f, reach);
        if (Distance(eye + way * along, ball.center) > ball.radius) continue;
        const std::optional<float> hit = CastAtMesh(*renderer, eye, way);
        if (hit && *hit < reach) return renderer;
    }
    return nullptr;
}

bool IsDrawn(const Graphic& graphic) {
    if (!graphic.IsOn() || graphic.color.a <= 0.01f) return false;
    if (const auto* image = dynamic_cast<const Image*>(&graphic); image && !image->sprite) return false;
    if (const auto* label = dynamic_cast<const Label*>(&graphic); label && label->text.empty()) return false;
    for (const Node* node = &graphic.node(); node; node = node->Parent()) {
        const auto* group = node->Get<UiGroup>();
        if (group && group->IsOn() && group->alpha <= 0.01f) return false;
    }
    const Area area = UiRect::ScreenAreaOf(graphic.node());
    return !area.IsEmpty();
}

/// What is drawn at a node, and below it unless `isOwnOnly`, with its place on the screen.
std::vector<std::pair<const Node*, Area>> DrawnAreas(const Node& node, bool isOwnOnly) {
    std::vector<std::pair<const Node*, Area>> areas;
    const auto add = [&](const Graphic* graphic) {
        if (graphic && IsDrawn(*graphic)) areas.emplace_back(&graphic->node(), UiRect::ScreenAreaOf(graphic->node()));
    };
    if (isOwnOnly) {
        add(node.Get<Graphic>());
    } else {
        for (const Graphic* graphic : node.GetAllInChildren<Graphic>()) add(graphic);
    }
    return areas;
}

const UiRect* MarkerOf(const MobParameter& enemy) {
    const Level* level = GameLogic::ins ? GameLogic::ins->gameLevel.get() : nullptr;
    const UIManager* ui = UIManager::ins.get();
    if (!level || !ui || !ui->targetManager || !ui->targetManager->node().IsActive()) return nullptr;
    const auto& markers = ui->targetManager->targetUnits;
    for (size_t i = 0; i < level->enemies.size() && i < markers.size(); ++i) {
        const IEnemy* other = level->enemies[i].get();
        if (other && other->GetMobParameter() == &enemy)
            return markers[i]->node().IsActive() ? markers[i].get() : nullptr;
    }
    return nullptr;
}

}  // namespace

std::optional<Vec2> WhereShown(const MobParameter& enemy) {
    const CameraManager* camera = GameLogic::ins ? GameLogic::ins->cameraManager.get() : nullptr;
    if (!camera || !enemy.camTargetT) return std::nullopt;
    if (camera->isView(enemy.camTargetT->Position())) {
        return Vec2(camera->camera->WorldToScreenPoint(enemy.camTargetT->DrawnPosition()));
    }
    if (const UiRect* marker = MarkerOf(enemy)) return UiRect::ScreenAreaOf(marker->node()).Center();
    return std::nullopt;
}

void FightReferee::Watch() {
    const GameLogic* logic = GameLogic::ins;
    if (!logic || !logic->isGame || !logic->gamePlayer || !logic->gameLevel || !UIManager::ins) {
        faults_.clear();
        followedFrames_ = 0;
        return;
    }
    seen_.clear();
    CheckHero();
    CheckEnemies();
    CheckMarkers();
    std::erase_if(faults_, [&](const auto& fault) { return !seen_.contains(fault.first); });
    const int lasting = static_cast<int>(std::ceil(kBlink / HeadlessGame::kFrame));
    for (const auto& [kind, fault] : faults_) {
        if (fault.frames >= lasting) {
            game_.Fail(Concat(fault.what, " at level ", logic->Level(), " for ", fault.frames, " frames"));
        }
    }
}

void WatchFights(HeadlessGame& game, FightReferee& referee) {
    game.afterFrame = [&referee, before = std::move(game.afterFrame)] {
        if (before) before();
        referee.Watch();
    };
}

void FightReferee::Note(std::string_view kind, std::string what) {
    seen_.emplace(kind);
    auto [fault, isNew] = faults_.try_emplace(std::string(kind));
    fault->second.what = std::move(what);
    ++fault->second.frames;
}

void FightReferee::CheckHero() {
    const Player& hero = *GameLogic::ins->gamePlayer;
    const CameraManager& camera = *GameLogic::ins->cameraManager;
    const bool isFollowed =
        Distance(camera.GetFollowPosition(), hero.mobParameter->camTargetT->Position()) < kNearFighter;
    followedFrames_ = isFollowed ? followedFrames_ + 1 : 0;
    if (followedFrames_ * HeadlessGame::kFrame < kComingBack) return;
    const View view = GameLogic::ins->cameraManager->camera->GetView();
    // The level's scenery is gathered once; what is destroyed or switched off meanwhile is passed over.
    if (sceneryOf_ != GameLogic::ins->gameLevel.get()) {
        sceneryOf_ = GameLogic::ins->gameLevel.get();
        scenery_ = Scenery(*sceneryOf_);
    }
    const std::vector<Ref<MeshRenderer>>& scenery = scenery_;
    for (const Spot& spot : HeroSpots(hero)) {
        if (!IsFramed(view, spot)) {
            Note(Concat("framing ", spot.name),
                 Concat("the hero's ", spot.name, " at ", spot.centre, " is not in the view"));
        } else if (const MeshRenderer* hider = Hider(scenery, view.position, spot.centre)) {
            Note(Concat("hidden ", spot.name),
                 Concat(hider->node().Path(), " hides the hero's ", spot.name, " at ", spot.centre));
        }
    }
}

void FightReferee::CheckEnemies() {
    for (const IEnemy* enemy : GameLogic::ins->gameLevel->enemies) {
        const MobParameter* body = enemy ? enemy->GetMobParameter() : nullptr;
        if (!body || !body->isLive() || WhereShown(*body)) continue;
        Note(Concat("unmarked ", body->node().Path()),
             Concat(body->node().Name(), " at ", body->camTargetT->Position(), " is out of view and has no marker"));
    }
}

void FightReferee::CheckMarkers() {
    Node& canvas = UIManager::ins->canvasRt->node();
    std::vector<std::pair<const Node*, Area>> displays;
    for (const auto& [path, isOwnOnly] : kDisplays) {
        const Node* display = canvas.Find(path);
        if (display && display->IsActive()) std::ranges::copy(DrawnAreas(*display, isOwnOnly), back_inserter(displays));
    }
    for (const Ref<UiRect>& marker : UIManager::ins->targetManager->targetUnits) {
        if (!marker->node().IsActive()) continue;
        for (const auto& [part, place] : DrawnAreas(marker->node(), false)) {
            for (const auto& [display, area] : displays) {
                if (!area.Overlaps(place)) continue;
                Note(Concat("cover ", marker->node().Name(), display->Path()),
                     Concat(marker->node().Name(), " at ", place.Center(), " overlaps ", display->Path()));
            }
        }
    }
}

}  // namespace vf
