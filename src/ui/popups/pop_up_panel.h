#pragma once

#include "ui/popups/offer_pop_up.h"

namespace vf {

/// A question that is accepted, accepted for a video or declined, with a countdown that declines for a player who
/// does not answer. It stays open after the answer: whoever asked closes it.
class PopUpPanel : public OfferPopUp {
    VF_TYPE(PopUpPanel, OfferPopUp)
public:
    Ref<Node> buttonRvPanelGo;              ///< The video button without a countdown.
    Ref<Node> buttonRvPanelTimerGo;         ///< The video button with one.
    std::vector<Ref<Label>> buttonTexts;    ///< On the buttons that accept.
    std::vector<Ref<Label>> buttonTexts2;   ///< On the buttons that decline.
    Event<float> OnChangeTimeTimer;         ///< The share of the countdown that is left.
    bool isInverseChangeTimeTimer = false;  ///< Reports the share that has passed instead.
    float timeCloseTimer = 0;               ///< Game seconds of the last countdown.

    /// A `timer` of 0 waits for ever.
    void Active(const std::string& headerText, const std::string& infoText, Texture* icon,
                const std::string& buttonText, const std::string& buttonText2, const std::string& placement,
                AnswerHandler onAnswer, CloseHandler onClosed, float timer = 0);
    void DeactiveAction() override;

    /// Accepts without a video.
    void ClickButton() { Choose(true); }
    /// True asks for the video, false declines.
    void ClickButtonRv(bool isRv);
    void ClickButtonAction(bool isWatched);

    void ActiveCloseTimer(float seconds);
    void DeactiveCloseTimer() { countdown_.Stop(); }
    bool isTimer() const { return countdown_.IsRunning(); }

private:
    void Choose(bool isAccepted);
    void ShowVideoButton(bool withCountdown) const;
    void PauseForVideo();
    Routine Countdown();
    void ReportTimeLeft() const;

    float currentTimeTimer_ = 0;
    RoutineHandle countdown_;
};

}  // namespace vf
