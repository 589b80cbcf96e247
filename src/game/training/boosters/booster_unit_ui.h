#pragma once

#include "engine/scene/component.h"

namespace vf {

class Image;
class Label;
class Texture;

/// The icon of a running booster, in a dial that empties. Each of its parts is optional.
class BoosterUnitUI : public Component {
    VF_TYPE(BoosterUnitUI, Component)
public:
    Ref<Image> iconIm;
    Ref<Image> progressIm;
    Ref<Label> textTextUI;

    void SetIcon(Texture* icon);
    /// The fraction of the time that is left.
    void SetProgress(float fill);
    void SetText(const std::string& text);
    void Destroy() { node().Destroy(); }
};

}  // namespace vf
