#pragma once

#include "engine/base/curve.h"
#include "engine/scene/component.h"
#include "game/training/pickups/payee.h"

namespace vf {

class AudioClip;
class Camera;
class Collider;
class Currency;
class FloatText3D;
class RigidBody;
class TriggerAction;

/// A coin that lies in the arena. When touched it calls out its worth, flies to the fighter or to the wallet's icon,
/// is credited and goes back to the pool. A flight that the end of the level cuts short is credited too.
class Currency3DUnit : public Component {
    VF_TYPE(Currency3DUnit, Component)
public:
    Ref<RigidBody> rb;
    Ref<TriggerAction> triggerAction;  ///< Calls GetCoin.
    Ref<Node> currency3dParent;        ///< Holds the coin's look.
    Ref<AudioClip> getCoinAc;          ///< For a coin of no currency.
    Event<double> OnGetCoinHandler;    ///< The amount has been credited.

    Ref<FloatText3D> floatText3D;  ///< A template.
    Vec3 floatTextOffset;
    std::string floatText;  ///< {0} is the amount. The currency's icon follows it.
    Color floatColor;

    bool isAnim = false;           ///< Flies before it is credited.
    bool isAddToUI = false;        ///< Flies to the wallet's icon instead of the target.
    float timeGetCoinAnim = 0.4f;  ///< Game seconds of the flight.
    Curve offsetMoveCurve;         ///< Metres above the straight line, by the fraction flown.

    /// Shows the coin. `look` and `spriteId` are used only without a currency. Any pointer, and the callback, may be
    /// empty.
    void Initialize(Vec3 position, int amount, Currency* currency, const Node* look, Node* target, int spriteId,
                    std::function<void(double)> onCredited);
    /// The fighter touches it. Only the first touch counts.
    void GetCoin();
    void GetCoinAction();
    /// If it is in the air, credits it now and removes it.
    void SettleFlight();
    /// Returns it to the pool.
    void Destroy();

    Camera* camera() const;

private:
    void Spawned() override { node().SetActive(false); }
    void Despawned() override;
    void SwitchedOff() override { SettleFlight(); }
    void Quitting() override { SettleFlight(); }
    void Destroyed() override { OnGetCoinHandler.RemoveAll(); }

    void Wear(const Node* look);
    void CallOutAmount() const;
    Routine Fly();
    Vec3 FlightEnd() const;
    void Credit();

    Payee payee_;
    double amount_ = 0;
    int spriteId_ = 0;
    Ref<Node> target_;
    Ref<Node> look_;
    Ref<Collider> collider_;
    Vec3 fullScale_{1};
    bool isTouched_ = false;
    bool isFlying_ = false;
};

}  // namespace vf
