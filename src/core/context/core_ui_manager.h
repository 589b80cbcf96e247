#pragma once

#include "engine/scene/component.h"

namespace vf {

class Canvas;
class UiRect;

/// What the interface of any game scene offers to code that works both in fights and in training.
class CoreUIManager : public Component {
    VF_TYPE(CoreUIManager, Component)
public:
    static inline Ref<CoreUIManager> coreIns;

    Ref<Canvas> canvas;
    Ref<UiRect> canvasRt;
    Ref<Node> otherParent;

    /// The parent of spawned interface: floating texts, bars, popups.
    virtual Node* OtherParent() const { return otherParent; }
    virtual void OtherParent(Node* parent) { otherParent = parent; }
    /// Set by tutorials and popups for as long as they run.
    virtual bool IsActiveLockAction() const { return isActiveLockAction_; }
    virtual void IsActiveLockAction(bool isLocked) { isActiveLockAction_ = isLocked; }

protected:
    void Created() override { coreIns = this; }

private:
    bool isActiveLockAction_ = false;
};

}  // namespace vf
