#pragma once

#include "engine/scene/component.h"

namespace vf {

class Image;
class Label;

/// A bar with its amount written on it as a number, a percentage or a fraction.
class ProgressPanel : public Component {
    VF_TYPE(ProgressPanel, Component)
public:
    Ref<Node> progressGo;
    Ref<Image> progressIm;
    Ref<Label> progressTextUi;

    void Active(bool isActive) { progressGo->SetActive(isActive); }
    void Active(float value, float maxValue);
    void SetProgress(float value, float maxValue);
    void SetProgressRate(float value, float maxValue);
    void SetProgressInt(int value, int maxValue);
};

}  // namespace vf
