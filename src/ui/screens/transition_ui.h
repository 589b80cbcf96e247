#pragma once

#include "engine/scene/component.h"

namespace vf {

class Animator;

/// The wipe that hides the screen while one level gives way to the next. Delays are game seconds.
class TransitionUI : public Component {
    VF_TYPE(TransitionUI, Component)
public:
    Ref<Animator> anim;  ///< Triggers "Transition1", "InTransition1" and "OutTransition1".

    /// Covers the screen and uncovers it again.
    void Play();
    /// Covers the screen and stays.
    void PlayIn();
    void PlayOut();
    void Play(float delay) { StartRoutine(After(delay, &TransitionUI::Play)); }
    void PlayIn(float delay) { StartRoutine(After(delay, &TransitionUI::PlayIn)); }
    void PlayOut(float delay) { StartRoutine(After(delay, &TransitionUI::PlayOut)); }

    /// Replaces what runs, once, when the screen is next uncovered.
    void SetEndAction(std::function<void()> action) { onEnd_ = std::move(action); }
    void EndAction();

private:
    Routine After(float delay, void (TransitionUI::*play)());

    std::function<void()> onEnd_;
};

}  // namespace vf
