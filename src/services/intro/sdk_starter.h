#pragma once

#include "engine/scene/component.h"

namespace vf {
struct SceneLoad;
}

namespace vf::Quillo {

/// Runs the first scene: shows the intro while the boot scene loads, then starts the services and hands over.
class SDKStarter : public Component {
    VF_TYPE(SDKStarter, Component)
public:
    Ref<Node> servicesRoot;  ///< Switched off in the data; once on, it lives for the rest of the run.
    Ref<Node> intro;

private:
    void Started() override;
    Routine ShowIntro();
    void InitializeQuillSDK();

    std::shared_ptr<SceneLoad> asyncOperation_;
};

}  // namespace vf::Quillo
