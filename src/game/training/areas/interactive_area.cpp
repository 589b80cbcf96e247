/*
 * Turns entering and leaving a zone into two events, with an optional ring that must fill in
 * between. Active either activates at once or starts the Fill routine, which activates when its
 * time is up; Deactive resets the ring and reports the leaving. isInside_ makes repeated calls of
 * either kind harmless.
 */
#include "game/training/areas/interactive_area.h"

#include "core/sound/sound.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/data/describe.h"
#include "engine/effects/sprite_renderer.h"
#include "engine/render/material.h"
#include "engine/system/haptics.h"
#include "services/adverts/ads_manager.h"
#include "services/remote/remote_config_values.h"

namespace vf {

VF_DESCRIBE(InteractiveArea) {
    VF_FIELDS(isLoadProgress, progressSr, progressRange, timeLoad, OnActiveHandler, OnDeactiveHandler);
    VF_FIELDS(isFeedback, actionAs, actionAc, isIntTriger, remoteId, intTriggerEventName);
    VF_OPERATIONS(Active, Deactive, ActiveIntTrigerPoint);
}

// Callbacks add up: calling this twice with the same one makes it run twice. An area that was
// occupied is reset without OnDeactiveHandler being invoked.
void InteractiveArea::Initialize(std::function<void()> activeAction, std::function<void()> deactiveAction) {
    if (activeAction) OnActiveHandler.Add(std::move(activeAction));
    if (deactiveAction) OnDeactiveHandler.Add(std::move(deactiveAction));
    Reset();
}

void InteractiveArea::Reset() {
    isInside_ = false;
    fill_.Stop();
    Progress(0);
}

void InteractiveArea::Progress(float fraction) {
    // Kept even when there is no ring to draw, so that the getter still answers.
    progress_ = Clamp01(fraction);
    if (!isLoadProgress || !progressSr) return;
    progressSr->OwnMaterial().SetFloat("_Arc2", static_cast<float>(progressRange.GetValue(progress_)));
}

void InteractiveArea::Active() {
    if (std::exchange(isInside_, true)) return;
    Log("Active InteractiveArea");
    if (isLoadProgress) {
        fill_ = StartRoutine(Fill());
    } else {
        Activate();
    }
}

void InteractiveArea::Deactive() {
    if (!isInside_) return;
    // Stops the ring before the listeners hear of it. Leaving after 0.6 s of a 1 s fill therefore
    // never activates, and the next entry starts from 0.
    Reset();
    OnDeactiveHandler.Invoke();
    Log("Deactive InteractiveArea");
}

Routine InteractiveArea::Fill() {
    // A timeLoad of 0 skips the loop, and with it the division, and activates straight away.
    for (float elapsed = 0; elapsed < timeLoad;) {
        elapsed += Time::Delta();
        Progress(elapsed / timeLoad);
        co_await NextFrame{};
    }
    Progress(1);
    Activate();
}

void InteractiveArea::Activate() {
    if (isFeedback) {
        Sound::Play(actionAs, actionAc);
        Haptics::Play(HapticPreset::Light);
    }
    OnActiveHandler.Invoke();
}

void InteractiveArea::ActiveIntTrigerPoint() const {
    // The area's own flag and the remote switch must both allow it, and the adverts manager must
    // exist.
    if (!isIntTriger || !AdsManager::ins) return;
    if (Quillo::RemoteConfigValues::GetBooleanValueModelValue(remoteId)) {
        AdsManager::ins->ShowInterstitialIfDue(intTriggerEventName, {});
    }
}

}  // namespace vf
