#pragma once

#include "engine/scene/component.h"

namespace vf {

class Animator;
class Image;
class Label;
class Texture;

/// What the two popups that offer something for a video share: a picture and two texts that slide in, and one answer.
class OfferPopUp : public Component {
    VF_TYPE(OfferPopUp, Component)
public:
    using AnswerHandler = std::function<void(bool isAccepted)>;
    using CloseHandler = std::function<void()>;

    Ref<Animator> anim;  ///< Flag "IsActive"; its closing ends in DeactiveAction.
    Ref<Image> iconIm;
    Ref<Label> headerTextUI;
    Ref<Label> infoTextUI;
    std::string rvEventName;  ///< Placement of the video.

    bool IsActivePanel() const;
    void IsActivePanel(bool isActive);
    void Deactive() { IsActivePanel(false); }
    virtual void DeactiveAction() = 0;
    void Destroy() { node().Destroy(); }

protected:
    void SetContent(const std::string& header, const std::string& info, Texture* icon) const;
    /// An empty handler keeps the one that is stored.
    void SetHandlers(AnswerHandler onAnswer, CloseHandler onClosed);
    // Each handler runs at most once.
    void Answer(bool isAccepted);
    void ReportClosed();

private:
    AnswerHandler OnClickButtonHandler;
    CloseHandler OnDeactiveHandler;
};

}  // namespace vf
