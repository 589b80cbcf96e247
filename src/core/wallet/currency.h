#pragma once

#include "core/wallet/transform_animation.h"
#include "engine/scene/component.h"

namespace vf {

class AudioClip;
class AudioSource;
class Label;
class Parameter;
class UiRect;

/// The wallet of one currency and its display. It can pay out with a show: coins spread from a point on the screen,
/// pause, and fly into the wallet, each bringing its share.
class Currency : public Component {
    VF_TYPE(Currency, Component)
public:
    Ref<Parameter> parameter;  ///< The stored amount.
    int spriteId = 0;          ///< The currency's icon inside texts: <sprite index=N>.
    Ref<Node> currency3DGo;    ///< Template of the currency's coin in the world.
    Ref<Node> go;              ///< The panel that ActivePanel switches; this node unless set.
    Ref<Label> currencyTextUi;
    Event<> OnChangeValue;

    std::vector<Ref<UiRect>> currencyUnit;  ///< The flying coins: at most eight.
    Ref<UiRect> pos0;                       ///< Where, and how large, they start.
    std::vector<Ref<UiRect>> pos1;          ///< Where each one spreads to.
    Ref<UiRect> pos2;                       ///< Where, and how large, they land.
    Ref<AudioSource> moneyAs;
    Ref<AudioClip> moneyInAc;   ///< As they spread.
    Ref<AudioClip> moneyOutAc;  ///< As they set off for the wallet.
    Event<> OnEndAddValueEvent;

    Ref<UiRect> rt;  ///< What jumps when money comes in.
    TransformAnimation addCurrencyAnim;
    float timeAddCurrencyAnimation = 0.15f;  ///< Game seconds.

    double Value() const;
    /// Stores the amount at once; never less than 0.
    void Value(double amount);
    /// Shows the stored amount.
    void Initialize();
    void AddValue(double amount);
    void SetValue(double amount);
    /// Makes the wallet jump, unless it is doing so.
    void PlayAddCurrency();

    /// Pays out with a show. The whole amount arrives even if the show is cut short.
    void AddValueAnim(double amount);
    /// The same, with the coins starting at `from`.
    void AddValueAnim(double amount, const UiRect* from);
    void AddValueAnimOnly(double amount) { AddValueAnim(amount); }
    /// Runs once, when the next show ends. An empty one cancels the last.
    void SetEndAddValueHandler(std::function<void()> handler) { onEndAddValueHandler_ = std::move(handler); }
    void EndAddValueAction();

    bool ActivePanel() const { return Panel().IsActiveSelf(); }
    void ActivePanel(bool isActive) { Panel().SetActive(isActive); }

private:
    void Validate(const vf::Value& source) const override;
    void SwitchedOff() override;
    void Quitting() override { SettleShows(); }
    /// Ends the running shows and pays what they still owe. False when there were none.
    bool SettleShows();
    Node& Panel() const { return go ? *go : node(); }
    Routine Show(double amount);
    Routine SpreadCoins();
    Routine FlyCoinsHome(double amount);
    void PlaceFlyingCoin(size_t coin, float seconds) const;
    double Credit(double share);
    void HideCoins() const;
    Routine Punch();

    std::function<void()> onEndAddValueHandler_;
    RoutineHandle punch_;
    int runningShows_ = 0;
    double inFlight_ = 0;  ///< What the running shows have yet to bring.
};

}  // namespace vf
