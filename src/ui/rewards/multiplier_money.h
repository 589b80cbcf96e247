#pragma once

#include "ui/rewards/claim_panel.h"

namespace vf {

/// The shell of a reward panel, for trying out a layout: it opens and closes, but pays nothing and has no video.
class MultiplierMoney : public ClaimPanel {
    VF_TYPE(MultiplierMoney, ClaimPanel)
public:
    std::string StringValue;

    void ClickButton(bool isRv);
    void ClickButtonEvent() { HideButtons(); }
    void ClickButtonEvent(bool isWatched);

private:
    void Claim(bool isRv);
};

}  // namespace vf
