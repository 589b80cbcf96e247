/*
 * Moves a node along its local x from one edge of the view to the other, then sends it on a new
 * pass. Spawn picks the sprite, scale and pace and sets both ends of the path, while FrameStep
 * walks towards `nextPosition_`. Until a camera manager exists, the node rests where it stands.
 */
#include "core/motion/move_2d_object.h"

#include "core/camera/camera_manager.h"
#include "core/context/core_game_logic.h"
#include "engine/data/describe.h"
#include "engine/effects/look_random.h"
#include "engine/effects/sprite_renderer.h"
#include "engine/render/texture.h"

namespace vf {
namespace {

constexpr float kMarginBeyondView = 10;
constexpr float kArrivalDistance = 0.1f;

float RandomFactor() { return LookRng().Range(0.5f, 1.5f); }

}  // namespace

VF_DESCRIBE(Move2dObject) { VF_FIELDS(speedMove, direction, sprites, sr); }

void Move2dObject::Started() {
    // Read once, before Spawn overwrites the scale, so that the random factors of successive
    // passes do not compound.
    startScale_ = node().LocalScale().x;
    nextPosition_ = node().LocalPosition();
    Spawn();
    // Spawn has just put the node at its starting edge; the first pass begins at a random x
    // instead.
    if (const auto width = ViewWidth()) node().LocalPosition(AtLocalX(*width * LookRng().Range(-1.0f, 1.0f)));
}

void Move2dObject::FrameStep() {
    const Vec3 position = node().LocalPosition();
    if (Distance(position, nextPosition_) > kArrivalDistance) {
        node().LocalPosition(MoveTowards(position, nextPosition_, speedMove * speedkof_ * Time::Delta()));
    } else if (ViewWidth()) {
        Spawn();
    }
}

void Move2dObject::Spawn() {
    if (sr && !sprites.empty()) sr->sprite = sprites[LookRng().Range(0, static_cast<int>(sprites.size()))];
    node().LocalScale(Vec3(startScale_ * RandomFactor()));
    speedkof_ = RandomFactor();
    if (const auto width = ViewWidth()) {
        // With a width of 20 and direction 1 the path runs from x = -30 to 30; direction -1 swaps
        // the ends.
        const float edge = (*width + kMarginBeyondView) * direction;
        nextPosition_ = AtLocalX(edge);
        node().LocalPosition(AtLocalX(-edge));
    }
}

std::optional<float> Move2dObject::ViewWidth() const {
    const CameraManager* camera = CoreGameLogic::coreIns ? CoreGameLogic::coreIns->GetCamera() : nullptr;
    if (!camera) return std::nullopt;
    return camera->GetMathWidthView(Distance(node().Position(), camera->poseT->Position()));
}

Vec3 Move2dObject::AtLocalX(float x) const { return {x, node().LocalPosition().y, node().LocalPosition().z}; }

}  // namespace vf
