/*
 * Shows a text in the world, turned to the camera once when it starts, and removes it when its
 * animation ends in Deactive.
 */
#include "ui/floating/float_text_3d.h"

#include "engine/animation/animator.h"
#include "engine/canvas/label.h"
#include "engine/data/describe.h"
#include "engine/scene/pool.h"
#include "ui/floating/face_camera.h"

namespace vf {

VF_DESCRIBE(FloatText3D) {
    VF_FIELDS(anim, textTMP, distanceForCamera, isDespawn);
    VF_OPERATIONS(Deactive);
}

void FloatText3D::Active(Vec3 position, float size, const std::string& text, Color color, float animSpeed,
                         bool despawn) {
    // Remembered for Deactive, which runs later without arguments. It is written on each use, so a
    // reused node does not keep an earlier choice.
    isDespawn = despawn;
    PlaceFacingCamera(node(), position, distanceForCamera);
    node().LocalScale(Vec3(size));
    textTMP->text = text;
    textTMP->color = color;
    anim->speed = animSpeed;
    node().SetActive(true);
}

void FloatText3D::Deactive() {
    if (isDespawn) {
        // A pooled node must go back to its pool; destroying it would defeat its reuse.
        Pool::Despawn(node());
    } else {
        node().Destroy();
    }
}

}  // namespace vf
