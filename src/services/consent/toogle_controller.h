#pragma once

#include "engine/canvas/controls/pointer_handler.h"
#include "engine/scene/component.h"

namespace vf {
class Image;
class UiRect;
}  // namespace vf

namespace vf::Quillo {

/// What a consent switch stands for. The trees are placeholders for advertising partners.
enum class ToogleType {
    EnableAllPurposes,
    EnableAllPartners,
    StoreAccess,
    AdvertisingAndContentMeasurement,
    TechnicallyDeliverAds,
    MatchAndCombineOfflineData,
    Alder,
    Birch,
    Cedar,
    Cypress,
    Elder,
    Elm,
    Fir,
    Hazel,
    Holly,
    Juniper,
    Larch,
    Linden,
    Maple,
    Oak,
    Pine,
    Poplar,
    Rowan,
    Spruce,
    Willow,
    LegitimateInterest_StoreAccessInformation,
    LegitimateInterest_AdvertisingAndContentMeasurement,
    LegitimateInterest_TechnicallyDeliverAdsAndContent,
    LegitimateInterest_MatchAandCombineData,
};
VF_ENUM(ToogleType, EnableAllPurposes, EnableAllPartners, StoreAccess, AdvertisingAndContentMeasurement,
        TechnicallyDeliverAds, MatchAndCombineOfflineData, Alder, Birch, Cedar, Cypress, Elder, Elm, Fir, Hazel, Holly,
        Juniper, Larch, Linden, Maple, Oak, Pine, Poplar, Rowan, Spruce, Willow,
        LegitimateInterest_StoreAccessInformation, LegitimateInterest_AdvertisingAndContentMeasurement,
        LegitimateInterest_TechnicallyDeliverAdsAndContent, LegitimateInterest_MatchAandCombineData)

/// A sliding switch of the consent screen. It always starts on; the two "all" switches carry their lists with them.
class ToogleController : public Component, public PointerHandler {
    VF_TYPE(ToogleController, Component)
public:
    ToogleType toogleType = ToogleType::StoreAccess;
    Ref<Image> toogleBG;
    Ref<UiRect> toogleToMove;  ///< The knob.
    Color enabledColor, disabledColor;
    bool isEnabled = true;

    void Set(bool isOn);

private:
    void Started() override;
    void OnPointerClick(const Pointer& pointer) override;
    Routine MoveKnob();
    void ShowAtRest();
    Vec2 KnobRest() const;
};

}  // namespace vf::Quillo
