#pragma once

#include "game/main/ui_manager.h"
#include "support/touch.h"

namespace vf {

/// The main scene's canvas in a scene that has a camera at the origin and no fight.
class MainScreen : public testing::Test {
protected:
    /// Puts a template on the canvas and returns its T.
    template <class T>
    T& Place(const std::string& yaml) {
        return world.Spawn<T>(yaml, ui.OtherParent());
    }

    template <class T>
    T& Asset(const std::string& path) {
        return world->Assets().Require<T>(path);
    }

    TestWorld world;
    Node& scene = world.Spawn(R"(
        CoreGameLogic: {playerTransform: ./Player, cameraManager: ./Rig}
        children:
          Player: {}
          Rig: {CameraManager: {enabled: false, poseT: ., distanceT: ., cameraT: ., camera: .}, Camera: {}})");
    UIManager& ui = world.Spawn<UIManager>(R"(
        extends: templates/ui/main_screen
        children: {Transition: {AnimEvent: {event1: []}}})");
};

}  // namespace vf
