/*
 * Takes a pickup from Initialize to its return to the pool. GetCoin accepts the touch and either
 * pays at once or starts Fly, which moves the coin to its target or the wallet's icon; both ways
 * end in GetCoinAction. SettleFlight cuts a flight short and still pays. Despawned undoes what one
 * use has changed, so that the next starts fresh.
 */
#include "game/training/pickups/currency_3d_unit.h"

#include "combat/spawning.h"
#include "core/camera/camera_manager.h"
#include "core/context/core_game_logic.h"
#include "core/relays/trigger_action.h"
#include "core/sound/sound_ui_pattern.h"
#include "core/text/convert_format.h"
#include "core/wallet/currency.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/format.h"
#include "engine/canvas/ui_rect.h"
#include "engine/data/describe.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/pool.h"
#include "engine/system/haptics.h"
#include "game/training/pickups/coin_flight.h"
#include "ui/floating/float_text_3d.h"

namespace vf {
namespace {

constexpr float kScaleAtWallet = 0.5f;

}  // namespace

VF_DESCRIBE(Currency3DUnit) {
    VF_FIELDS(rb, triggerAction, currency3dParent, getCoinAc, OnGetCoinHandler);
    VF_FIELDS(floatText3D, floatTextOffset, floatText, floatColor);
    VF_FIELDS(isAnim, isAddToUI, timeGetCoinAnim, offsetMoveCurve);
    VF_OPERATIONS(GetCoin, GetCoinAction, Destroy);
}

Camera* Currency3DUnit::camera() const { return CoreGameLogic::coreIns->GetCamera()->camera; }

void Currency3DUnit::Initialize(Vec3 position, int amount, Currency* currency, const Node* look, Node* target,
                                int spriteId, std::function<void(double)> onCredited) {
    node().Position(position);
    // Kept because a flight may shrink the node; Despawned puts it back.
    fullScale_ = node().LocalScale();
    amount_ = amount;
    payee_ = Payee(currency);
    target_ = target;
    spriteId_ = currency ? currency->spriteId : spriteId;
    // A currency brings its own look and sprite; the caller's are used only without one.
    Wear(currency ? currency->currency3DGo.get() : look);
    if (onCredited) OnGetCoinHandler.Add(std::move(onCredited));
    node().SetActive(true);
}

void Currency3DUnit::Wear(const Node* look) {
    // The old look goes back to the pool before another is taken, and a null look just removes it.
    if (look_) Pool::Despawn(*look_);
    look_ = look ? Pool::Spawn(look, currency3dParent) : nullptr;
    collider_ = look_ ? CoinCollider(*look_) : nullptr;
}

void Currency3DUnit::GetCoin() {
    // A second touch during the flight would pay twice. The flag stays set until Despawned.
    if (std::exchange(isTouched_, true)) return;
    SoundUIPattern::Play(payee_.Wallet() ? payee_.Wallet()->moneyInAc : getCoinAc);
    Haptics::Play(HapticPreset::Light);
    CallOutAmount();
    if (isAnim && (target_ || payee_.Wallet())) {
        StartRoutine(Fly());
    } else {
        GetCoinAction();
    }
}

void Currency3DUnit::CallOutAmount() const {
    const std::string text =
        Format(floatText, ConvertFormat::Number(amount_)) + Format("<sprite index={0}>", spriteId_);
    Pool::Spawn(floatText3D, SpawnParent())->Active(node().Position() + floatTextOffset, 1, text, floatColor, 1, true);
}

Routine Currency3DUnit::Fly() {
    isFlying_ = true;
    // The flight sets the position itself, so physics must not move the body meanwhile.
    rb->IsKinematic(true);
    if (collider_) collider_->SetEnabled(false);
    const Vec3 start = node().Position();
    // A time of 0 skips the loop, and with it the division, and pays at once.
    for (float elapsed = 0; elapsed < timeGetCoinAnim;) {
        elapsed += Time::Delta();
        const float fraction = elapsed / timeGetCoinAnim;
        // The end is worked out anew each frame, as the target or the camera may move.
        node().Position(CoinFlightPoint(start, FlightEnd(), offsetMoveCurve, fraction));
        // Halfway through, the scale is 0.75 of the full one.
        if (isAddToUI && payee_.Wallet()) node().LocalScale(fullScale_ * Lerp(1, kScaleAtWallet, fraction));
        co_await NextFrame{};
    }
    GetCoinAction();
}

Vec3 Currency3DUnit::FlightEnd() const {
    // The icon is the goal only with both isAddToUI and a wallet. With no target either, the coin
    // aims at its own place.
    if (!isAddToUI || !payee_.Wallet()) return target_ ? target_->Position() : node().Position();
    const Vec3 eye = camera()->GetView().position;
    const Vec3 behindIcon = camera()->ScreenToWorldPoint({Vec2(payee_.Wallet()->pos2->Position()), 1});
    // A coin 12 metres from the eye heads for the point 12 metres out on the ray through the icon,
    // so it ends up over the icon without rushing at the camera.
    return eye + Normalized(behindIcon - eye) * Distance(node().Position(), eye);
}

void Currency3DUnit::GetCoinAction() {
    // Cleared before paying, so that a listener calling SettleFlight finds no flight to pay for
    // again.
    isFlying_ = false;
    node().SetActive(false);
    Credit();
    Destroy();
}

void Currency3DUnit::SettleFlight() {
    // Does nothing unless a flight is under way, so a repeated call pays nothing more.
    if (!std::exchange(isFlying_, false)) return;
    StopAllRoutines();
    Credit();
    node().Destroy();
}

void Currency3DUnit::Credit() {
    payee_.Pay(amount_);
    OnGetCoinHandler.Invoke(amount_);
}

void Currency3DUnit::Destroy() { Pool::Despawn(node()); }

void Currency3DUnit::Despawned() {
    isTouched_ = false;
    OnGetCoinHandler.RemoveAll();
    node().LocalScale(fullScale_);
    rb->IsKinematic(false);
    rb->Velocity({});
    rb->AngularVelocity({});
    triggerAction->RessetTrigger();
    // Must come before Wear, which forgets the collider; the look would otherwise return to the
    // pool with it switched off.
    if (collider_) collider_->SetEnabled(true);
    Wear(nullptr);
}

}  // namespace vf
