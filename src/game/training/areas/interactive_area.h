#pragma once

#include "core/studio/ranges.h"
#include "engine/scene/component.h"

namespace vf {

class AudioClip;
class AudioSource;
class SpriteRenderer;

/// A place in the training arena that reacts while the fighter stands in it: at once, or after a ring has filled.
/// Its trigger calls Active and Deactive.
class InteractiveArea : public Component {
    VF_TYPE(InteractiveArea, Component)
public:
    bool isLoadProgress = false;  ///< The activation waits for the ring.
    Ref<SpriteRenderer> progressSr;
    Vantor::IntRange progressRange;  ///< The ring's "_Arc2" when empty and when full.
    float timeLoad = 0;              ///< Game seconds to fill the ring.
    Event<> OnActiveHandler;
    Event<> OnDeactiveHandler;  ///< The fighter has left, even if the ring never filled.

    bool isFeedback = false;  ///< The activation sounds and pulses.
    Ref<AudioSource> actionAs;
    Ref<AudioClip> actionAc;

    bool isIntTriger = false;  ///< ActiveIntTrigerPoint may show an interstitial.
    std::string remoteId;      ///< The remote switch that must allow it too.
    std::string intTriggerEventName;

    /// Adds the callbacks that are given to the listeners there are, and counts the fighter as outside.
    void Initialize(std::function<void()> activeAction, std::function<void()> deactiveAction);
    void Active();
    void Deactive();
    void ActiveIntTrigerPoint() const;

    /// How full the ring is, from 0 to 1.
    float Progress() const { return progress_; }
    void Progress(float fraction);

private:
    void Started() override { Reset(); }
    void Reset();
    Routine Fill();
    void Activate();

    float progress_ = 0;
    bool isInside_ = false;
    RoutineHandle fill_;
};

}  // namespace vf
