/*
 * Keeps the switched-on cameras in their world's RenderScene, where Main looks for the screen
 * camera of lowest order, and builds a View from a camera's node, lens and pixel size.
 */
#include "engine/render/camera.h"

#include "engine/data/describe.h"
#include "engine/render/render_scene.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"

namespace vf {

VF_DESCRIBE(Camera) {
    VF_FIELDS(fieldOfView, orthographic, orthographicSize, nearClip, farClip);
    VF_FIELDS(cullingMask, background, backgroundColor, order, targetTexture);
}

Camera* Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : World::Current().Get<RenderScene>().cameras) {
        // With equal orders the camera that was switched on first wins.
        if (!camera->targetTexture && (!main || camera->order < main->order)) main = camera;
    }
    return main;
}

// At least one pixel each way, which keeps Aspect from dividing by zero.
Vec2 Camera::PixelSize() const { return glm::max(targetTexture ? targetTexture->size : world().ScreenSize(), 1.0f); }

View Camera::GetView() const { return {node().DrawnPosition(), node().DrawnRotation(), *this, PixelSize()}; }

void Camera::SwitchedOn() { world().Get<RenderScene>().cameras.push_back(this); }

void Camera::SwitchedOff() { std::erase(world().Get<RenderScene>().cameras, this); }

}  // namespace vf
