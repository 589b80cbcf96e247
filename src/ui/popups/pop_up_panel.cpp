/*
 * Runs one question from opening to answer. Active fills the texts, stores the handlers and starts
 * the countdown if there is one; an accepting or declining button, a watched video or the
 * countdown running out then leads to Answer. timeCloseTimer and currentTimeTimer_ hold the length
 * and the rest of the countdown, and countdown_ tells whether it runs. An answer does not hide the
 * panel; that is left to DeactiveAction.
 */
#include "ui/popups/pop_up_panel.h"

#include "core/sound/button_feedback.h"
#include "engine/canvas/label.h"
#include "engine/data/describe.h"
#include "services/adverts/rewarded_offer.h"

namespace vf {

VF_DESCRIBE(PopUpPanel) {
    VF_FIELDS(buttonRvPanelGo, buttonRvPanelTimerGo, buttonTexts, buttonTexts2);
    VF_FIELDS(OnChangeTimeTimer, isInverseChangeTimeTimer, timeCloseTimer);
    VF_OPERATIONS(ClickButton, ClickButtonRv, ClickButtonAction, ActiveCloseTimer, DeactiveCloseTimer);
}

void PopUpPanel::Active(const std::string& headerText, const std::string& infoText, Texture* icon,
                        const std::string& buttonText, const std::string& buttonText2, const std::string& placement,
                        AnswerHandler onAnswer, CloseHandler onClosed, float timer) {
    SetContent(headerText, infoText, icon);
    for (const Ref<Label>& label : buttonTexts) label->text = buttonText;
    for (const Ref<Label>& label : buttonTexts2) label->text = buttonText2;
    rvEventName = placement;
    SetHandlers(std::move(onAnswer), std::move(onClosed));
    IsActivePanel(true);
    ShowVideoButton(timer > 0);
    if (timer > 0) ActiveCloseTimer(timer);
}

void PopUpPanel::DeactiveAction() {
    ReportClosed();
    // The handler may have asked the next question.
    if (!IsActivePanel()) node().SetActive(false);
}

void PopUpPanel::ClickButtonRv(bool isRv) {
    if (!isRv) return Choose(false);
    OfferRewardedVideo(*this, {.placement = rvEventName,
                               .onResult = [this](bool isWatched) { ClickButtonAction(isWatched); },
                               .onAccepted = [this] { PauseForVideo(); }});
}

void PopUpPanel::ClickButtonAction(bool isWatched) {
    if (isWatched) {
        DeactiveCloseTimer();
        Answer(true);
    } else {
        // After an unwatched video a timed question gets its full time again, such as 10 seconds
        // out of 10. isTimer() is read afterwards, so the button with the countdown comes back.
        ActiveCloseTimer(timeCloseTimer);
        ShowVideoButton(isTimer());
    }
}

void PopUpPanel::Choose(bool isAccepted) {
    ClickFeedback();
    // Stopped before the answer, because the handler may open the next question and start a
    // countdown that must keep running.
    DeactiveCloseTimer();
    Answer(isAccepted);
}

void PopUpPanel::ShowVideoButton(bool withCountdown) const {
    buttonRvPanelGo->SetActive(!withCountdown);
    buttonRvPanelTimerGo->SetActive(withCountdown);
}

void PopUpPanel::PauseForVideo() {
    buttonRvPanelGo->SetActive(false);
    buttonRvPanelTimerGo->SetActive(false);
    DeactiveCloseTimer();
}

void PopUpPanel::ActiveCloseTimer(float seconds) {
    timeCloseTimer = currentTimeTimer_ = seconds;
    // A running countdown picks up the new time on its next frame; a second routine would subtract
    // each frame's time twice.
    if (!isTimer()) countdown_ = StartRoutine(Countdown());
}

Routine PopUpPanel::Countdown() {
    ReportTimeLeft();
    while (currentTimeTimer_ > 0) {
        co_await NextFrame{};
        currentTimeTimer_ -= Time::Delta();
        ReportTimeLeft();
    }
    Choose(false);
}

void PopUpPanel::ReportTimeLeft() const {
    // With 4 of 10 seconds left this reports 0.4, or 0.6 when inverted.
    const float left = InverseLerp(0, timeCloseTimer, currentTimeTimer_);
    OnChangeTimeTimer.Invoke(isInverseChangeTimeTimer ? 1 - left : left);
}

}  // namespace vf
