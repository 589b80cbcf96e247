/*
 * Loads the boot scene in the background while the intro shows for a fixed time, then starts the
 * services and releases the scene.
 */
#include "services/intro/sdk_starter.h"

#include "engine/data/describe.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"

namespace vf::Quillo {
namespace {

constexpr int kBootScene = 1;
constexpr float kIntroSeconds = 4;

}  // namespace

VF_DESCRIBE(SDKStarter) { VF_FIELDS(servicesRoot, intro); }

void SDKStarter::Started() {
    intro->SetActive(false);
    asyncOperation_ = world().Get<SceneLoader>().LoadAsync(kBootScene);
    // Holds the scene back even if it loads before the intro ends.
    asyncOperation_->allowActivation = false;
    StartRoutine(ShowIntro());
}

Routine SDKStarter::ShowIntro() {
    intro->SetActive(true);
    co_await Seconds{kIntroSeconds};
    intro->SetActive(false);
    InitializeQuillSDK();
}

void SDKStarter::InitializeQuillSDK() {
    servicesRoot->SetActive(true);
    // Must precede the activation below, so that the services outlive the scene change.
    servicesRoot->KeepAcrossScenes();
    asyncOperation_->allowActivation = true;
}

}  // namespace vf::Quillo
