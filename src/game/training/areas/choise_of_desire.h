#pragma once

#include "engine/scene/component.h"
#include "game/training/pickups/payee.h"

namespace vf {

class Animator;
class BuyInteractiveAreaItem;
class Currency;
class IdleParameterData;
class Material;
class MeshRenderer;
class ParticleSystem;
class PopUpFullScreen;
class UpdateParameterIPD;

/// The crystal shrine. Once its pay-in area is paid it lights up and grants one wish: money, or levels of a stat.
/// Then it goes dark and can be paid again. The training controller initialises it.
class ChoiseOfDesire : public Component {
    VF_TYPE(ChoiseOfDesire, Component)
public:
    Ref<BuyInteractiveAreaItem> buyInteractive;

    Ref<Animator> anim;  ///< Bool "IsActive".
    Ref<MeshRenderer> gemMr;
    Ref<MeshRenderer> lightMr;
    Ref<Material> defaultMaterial;            ///< Of both, while it sleeps.
    Ref<Material> lightMaterial;              ///< Of both, while it is lit.
    Ref<ParticleSystem> getCurrencyEffectPS;  ///< A coin lands.
    Ref<ParticleSystem> activeEffectPS;       ///< It wakes, and it goes dark.
    Ref<ParticleSystem> activeIdleEffectPS;   ///< Runs while it is lit.
    Color lightColor;                         ///< Of the flash when a coin lands.
    float lightTime = 0.3f;                   ///< Game seconds of that flash.

    // Game seconds.
    float activeAction1Time = 0;           ///< From the payment until it lights up.
    float activeAction2Time = 0;           ///< From then until the choice opens.
    float activeAction3Time = 0;           ///< From the choice until the reward.
    float addLevelUpgradeAction2Time = 0;  ///< How long the stat's card stays after the level-up.

    std::string popUpPath;         ///< Of a PopUpFullScreen template.
    std::string headerPopUpText;   ///< {0} is a line break.
    std::string button1PopUpText;  ///< {0} is a line break.
    std::string button2PopUpText;  ///< Likewise.
    Ref<PopUpFullScreen> currentPopUP;

    float addMoney = 0;
    Ref<IdleParameterData> upgradeParameter;
    int addLevelUpgrade = 1;
    Ref<UpdateParameterIPD> updateParameter;  ///< Template of the stat's card.
    std::string levelUpText;                  ///< {0} is the value gained.

    /// `onPaid`, if given, runs before the shrine wakes.
    void Initialize(Currency* payment, Currency* reward, std::function<void()> onPaid);

    // From the payment to the choice.
    void Active();
    void ActiveAction1();
    void ActiveAction2();
    void ActivePopUp();
    void DeactivePopUp();

    // The wish for money.
    void ChangeDesire1() { Choose(Wish::Money); }
    void AddMoney();

    // The wish for levels.
    void ChangeDesire2() { Choose(Wish::Levels); }
    void AddLevelUpgrade();
    void AddLevelUpgradeAction();
    void AddLevelUpgradeAction2();
    void AddLevelUpgradeAction3();

    // Back to sleep.
    void ActiveAction3() { Deactive(); }
    void Deactive();

    /// Flashes. Bound to the landing of a coin.
    void LightColor();
    void SetLightFillColor(Color color);
    void SetLightIntensityFillColor(float intensity);
    Node* GetResource(const std::string& path) const;

private:
    enum class Wish { None, Money, Levels };

    void SwitchedOff() override;
    void Quitting() override { GrantOwedWish(); }
    void Choose(Wish wish);
    /// Without any show, for when the level or the game ends between the choice and its reward.
    void GrantOwedWish();
    void LockActions(bool isLocked);
    void Wear(Material* material);
    Routine LightAnim();

    Payee currencyAdd;
    bool isAwake_ = false;
    bool holdsLock_ = false;
    Wish owedWish_ = Wish::None;
    Ref<UpdateParameterIPD> currentUpdateParameter;
    RoutineHandle flash_;
};

}  // namespace vf
