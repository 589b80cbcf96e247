#pragma once

#include "engine/scene/component.h"

namespace vf {

class Currency;
class IdleParameterData;
class WelcomeBackPanel;

/// Greets a returning player with money, at most once a day. The gift grows with one of their stats.
class WelcomeBackManager : public Component {
    VF_TYPE(WelcomeBackManager, Component)
public:
    Ref<WelcomeBackPanel> addCurrencyPanel;  ///< A template.
    Ref<Node> panelParent;
    std::string namePanelText;  ///< |n breaks the line.
    std::string parameterText;  ///< {0} is the stat's name.
    Ref<IdleParameterData> parameterData;
    Ref<Currency> currency;
    Event<> OnEndAddCurrencyHandler;  ///< The gift has reached the wallet.
    float currentDayValueKof = 1;     ///< Times the stat's value, for a return on the same day.
    float nextDayValueKof = 1;        ///< The same for a return on a later day.
    float hour = 2;                   ///< Hours away that a return on the same day needs.

    /// Decides, once per start of the main scene, whether a gift is due.
    void Initialize();
    void CreatePanel(float factor);

private:
    void Greet();
};

}  // namespace vf
