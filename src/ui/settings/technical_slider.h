#pragma once

#include "engine/scene/component.h"

namespace vf {

class Label;
class Slider;

/// A developer's slider with a caption that shows its value.
class TechnicalSlider : public Component {
    VF_TYPE(TechnicalSlider, Component)
public:
    Ref<Label> infoTextUI;
    Ref<Slider> slider;
    float prevValue = 0;  ///< The last value set.
    std::string info;     ///< The caption.
    Event<float> OnChangeValue;

    void SetValue(float value);
};

}  // namespace vf
