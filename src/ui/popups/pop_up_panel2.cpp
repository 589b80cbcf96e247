/*
 * Opens an offer, runs the video for it and closes after the answer. A watched video or the close
 * button goes through AnswerAndClose, while an unwatched video leaves the offer open. The handlers
 * given to Active are stored until then.
 */
#include "ui/popups/pop_up_panel2.h"

#include "core/sound/button_feedback.h"
#include "core/text/convert_format.h"
#include "engine/base/format.h"
#include "engine/canvas/label.h"
#include "engine/data/describe.h"
#include "services/adverts/rewarded_offer.h"

namespace vf {

VF_DESCRIBE(PopUpPanel2) {
    VF_FIELDS(timeGo, timeTextUI, timeText, buttonRvGo, buttonRvText);
    VF_OPERATIONS(ClickButtonRv, ClickButtonAction, ClickButtonClose);
}

void PopUpPanel2::Active(const std::string& headerText, const std::string& infoText, Texture* icon, float timer,
                         const std::string& buttonText, const std::string& placement, AnswerHandler onAnswer,
                         CloseHandler onClosed) {
    SetContent(headerText, infoText, icon);
    timeGo->SetActive(timer > 0);
    // Part of a minute is dropped: 150 seconds give 2.5 and show as 2.
    if (timer > 0) timeTextUI->text = Format(timeText, ConvertFormat::Truncate(timer / 60.0));
    buttonRvText->text = buttonText;
    rvEventName = placement;
    SetHandlers(std::move(onAnswer), std::move(onClosed));
    IsActivePanel(true);
    buttonRvGo->SetActive(true);
}

void PopUpPanel2::DeactiveAction() {
    // Hidden before the report, so a close handler that opens this panel again is not undone by a
    // late hide.
    node().SetActive(false);
    ReportClosed();
}

void PopUpPanel2::ClickButtonRv() {
    OfferRewardedVideo(*this, {.placement = rvEventName,
                               .onResult = [this](bool isWatched) { ClickButtonAction(isWatched); },
                               .onAccepted = [this] { buttonRvGo->SetActive(false); }});
}

void PopUpPanel2::ClickButtonAction(bool isWatched) {
    if (isWatched) {
        AnswerAndClose(true);
    } else {
        // onAccepted hid the button; showing it again lets the player retry or close.
        buttonRvGo->SetActive(true);
    }
}

void PopUpPanel2::ClickButtonClose() {
    ClickFeedback();
    AnswerAndClose(false);
}

void PopUpPanel2::AnswerAndClose(bool isAccepted) {
    Answer(isAccepted);
    Deactive();
}

}  // namespace vf
