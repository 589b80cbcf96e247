// MobParameter: colours, the hit flash, the highlight and dissolving.

#include "combat/health/mob_parameter.h"
#include "engine/render/material.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace vf {
namespace {

constexpr float kUnselectSeconds = 0.25f;
constexpr std::string_view kOutlineColor = "_OutlineColor";

}  // namespace

void MobParameter::GetMaterial() {
    // StartUp can run more than once; without this each material would be listed again.
    materials_.clear();
    const auto collect = [this](Renderer* renderer) {
        if (!renderer) return;
        materials_.emplace_back(isInstanceMaterial ? &renderer->SharedMaterial() : &renderer->OwnMaterial());
    };
    std::ranges::for_each(meshRenderers, collect);
    std::ranges::for_each(skinnedMeshRenderers, collect);
}

void MobParameter::SetOnMaterials(std::string_view property, float value) {
    for (Material* material : materials_) {
        if (material) material->SetFloat(property, value);
    }
}

void MobParameter::SetOnMaterials(std::string_view property, Color color) {
    for (Material* material : materials_) {
        if (material) material->SetColor(property, color);
    }
}

void MobParameter::SetFillColor(Color color) { SetOnMaterials("_FillColor", color); }

void MobParameter::SetIntensityFillColor(float intensity) { SetOnMaterials("_IntensityFillColor", intensity); }

void MobParameter::SetIntensityGrayColor(float intensity) { SetOnMaterials("_IntensityGrayColor", intensity); }

void MobParameter::SetSilhouetteColor(Color color) { SetOnMaterials("_SilhouetteColor", color); }

void MobParameter::SetOutline(Color color, float width) {
    for (Material* material : materials_) {
        if (!material) continue;
        if (material->HasProperty("_Outline")) material->SetFloat("_Outline", width);
        if (material->HasProperty(kOutlineColor)) {
            // Takes the new colour but the material's own alpha, which dissolving sets to 0 to
            // hide the outline. A highlight therefore does not bring it back.
            material->SetColor(kOutlineColor, GetBlendColorRGB(material->GetColor(kOutlineColor), color));
        }
    }
}

void MobParameter::isSelect(bool isSelect) {
    isSelect_ = isSelect;
    if (!isOutline) return;
    if (isSelect) {
        // Shown at once. A fade still running sees the flag on its next frame and ends without
        // touching the outline.
        SetOutline(selectOutlineColor, outlineWigth);
        return;
    }
    // A fade already under way starts over from full strength.
    timeTimerUnselect_ = 0;
    if (!unselecting_.IsRunning()) unselecting_ = StartRoutine(TimerUnselect());
}

Routine MobParameter::TimerUnselect() {
    while (!isSelect_ && timeTimerUnselect_ < kUnselectSeconds) {
        timeTimerUnselect_ += Time::Delta();
        // Halfway, at 0.125 of 0.25 seconds, `left` is 0.5: the colour is midway and the width is
        // half of `outlineWigth`.
        const float left = Clamp01(1 - timeTimerUnselect_ / kUnselectSeconds);
        SetOutline(Lerp(defaultOutlineColor, selectOutlineColor, left), left * outlineWigth);
        co_await NextFrame{};
    }
    // The fade narrows towards 0, so the resting width has to be set at the end.
    if (!isSelect_) SetOutline(defaultOutlineColor, defaultOutlineWigth);
}

void MobParameter::ImpactColor() {
    SetFillColor(impactColor);
    // A hit during a flash brings the running routine back to full strength.
    timeImpactAnim_ = 0;
    if (!flash_.IsRunning()) flash_ = StartRoutine(ImpactAnim());
}

Routine MobParameter::ImpactAnim() {
    while (timeImpactAnim_ < impactTime) {
        // With 0.2 seconds, the strength is 0.75 after 0.05 seconds. An `impactTime` of 0 never
        // enters the loop, so nothing is divided by it.
        SetIntensityFillColor(1 - timeImpactAnim_ / impactTime);
        co_await NextFrame{};
        timeImpactAnim_ += Time::Delta();
    }
    SetIntensityFillColor(0);
}

void MobParameter::disolveFactor(float factor) {
    disolveFactor_ = factor;
    SetOnMaterials("_Cutoff", factor);
    for (Material* material : materials_) {
        if (!isOutline || !material) continue;
        // The outline vanishes as soon as dissolving begins and returns at 0; its colour is kept
        // throughout.
        material->SetColor(kOutlineColor, GetBlendColorA(material->GetColor(kOutlineColor), factor > 0 ? 0 : 1));
    }
    onDisolveFactor.Invoke(factor);
}

void MobParameter::AddDisolveFactor(float amount) {
    disolveFactor(disolveFactor_ + amount);
    // The sum is not limited, so 0.7 plus 0.4 counts as fully dissolved.
    if (disolveFactor_ >= 1) {
        // Dies before being hidden, so listeners and the death effect still find an active node.
        // It bypasses TakeHit, so there is no cry and no `onDamage`.
        live(0);
        node().SetActive(false);
        UnfollowAimMakers();
    } else if (!undissolving_.IsRunning()) {
        // Further amounts add to the factor that the running routine is already lowering.
        undissolving_ = StartRoutine(Undissolve());
    }
}

Routine MobParameter::Undissolve() {
    while (disolveFactor_ > 0) {
        disolveFactor(disolveFactor_ - minusDisolveFactor * Time::Delta() * Time::Scale());
        co_await NextFrame{};
    }
    // The last step may land below 0; this puts the factor at exactly 0 and reports that to the
    // listeners.
    disolveFactor(0);
}

}  // namespace vf
