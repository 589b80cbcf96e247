#pragma once

#include "engine/scene/component.h"

namespace vf {

class Arena;
class Label;
class Tutorial;
class TutorialHint;

/// Tells a scene's controller which tutorial, if any, comes before the numbered level, and runs the hint for it.
class TutorialManager : public Component {
    VF_TYPE(TutorialManager, Component)
public:
    std::vector<Ref<Tutorial>> tutorials;  ///< In the order of play.
    Ref<Label> tutorialStartTextUI;
    Ref<TutorialHint> hintControl;  ///< Optional.

    void Initialize(int level);
    /// Looks for the first tutorial that is due; GetLevel and Done then refer to it.
    bool IsActiveTutorial();
    /// None once that tutorial is done.
    Arena* GetLevel() const;
    void Done();

    void ActiveHintControl();
    void ActiveTimerHintControl();
    void DeactiveTimerHintControl();
    void SetStartTutorialText(const std::string& text);

private:
    Tutorial* Pending() const;

    size_t id_ = 0;
};

}  // namespace vf
