#pragma once

#include "engine/scene/component.h"

namespace vf {

class Animator;
class Label;
class UiRect;

/// A panel that shows an amount over two buttons: one claims it, the other claims more for a video.
class ClaimPanel : public Component {
    VF_TYPE(ClaimPanel, Component)
public:
    Ref<Animator> panelAnim;  ///< Flag "isActive"; its opening calls ActiveButton and its closing DeactiveAction.
    Ref<Label> currencyTextUI;
    Ref<UiRect> currencyRt;  ///< Where the coins start.
    std::string nameAction;  ///< Placement of the video.
    Ref<Node> buttonGo;
    Ref<Node> buttonRVGo;
    Event<> onDeactive;  ///< The panel has closed.

    virtual void Active();
    /// Shows the buttons.
    virtual void ActiveButton() {}
    /// Pays.
    virtual void GetCurrency(bool /*isRv*/) {}
    virtual void Deactive();
    void DeactiveAction() { onDeactive.Invoke(); }

protected:
    void HideButtons() const;
    /// After a video that earned nothing only its own button comes back.
    void OfferVideoAgain() const;
};

}  // namespace vf
