#pragma once

#include "ui/popups/offer_pop_up.h"

namespace vf {

/// Offers something that lasts some minutes for a video. It closes by itself once it has its answer.
class PopUpPanel2 : public OfferPopUp {
    VF_TYPE(PopUpPanel2, OfferPopUp)
public:
    Ref<Node> timeGo;
    Ref<Label> timeTextUI;
    std::string timeText;  ///< {0} is the whole minutes.
    Ref<Node> buttonRvGo;
    Ref<Label> buttonRvText;

    /// `timer` is the seconds that the offered thing lasts; 0 shows no duration.
    void Active(const std::string& headerText, const std::string& infoText, Texture* icon, float timer,
                const std::string& buttonText, const std::string& placement, AnswerHandler onAnswer,
                CloseHandler onClosed);
    void DeactiveAction() override;

    void ClickButtonRv();
    void ClickButtonAction(bool isWatched);
    void ClickButtonClose();

private:
    void AnswerAndClose(bool isAccepted);
};

}  // namespace vf
