/*
 * Turns a share from 0 to 1 into the material's arc value, and remembers it for when the ring is
 * switched on.
 */
#include "ui/progress/circle_progress.h"

#include "engine/data/describe.h"
#include "engine/effects/sprite_renderer.h"

namespace vf {

VF_DESCRIBE(CircleProgress) {
    VF_FIELDS(progressSr, progressRange);
    type.Property("Value", &CircleProgress::Value, &CircleProgress::Value);
    type.Operation<bool>("IsActive", [](Self& self, bool isActive) { self.IsActive(isActive); });
}

void CircleProgress::Value(float value) {
    progress_ = Clamp01(value);
    if (progressM_) progressM_->SetFloat("_Arc2", static_cast<float>(progressRange.GetValue(progress_)));
}

void CircleProgress::SwitchedOn() {
    progressM_ = &progressSr->OwnMaterial();
    // A value set before the material was known is applied here.
    Value(progress_);
}

}  // namespace vf
