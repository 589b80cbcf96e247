#pragma once

#include "core/studio/ranges.h"
#include "engine/scene/component.h"

namespace vf {

class Image;
class Label;
class Texture;
class UiRect;

/// What the two displays of a training task share: icons, a line of text and a bar that grows in width.
class TrainingMissionWidget : public Component {
    VF_TYPE(TrainingMissionWidget, Component)
public:
    Ref<Node> iconGo;
    std::vector<Ref<Image>> iconsIm;
    Ref<Label> mainTextUI;
    Ref<UiRect> progressRt;
    Vantor::IntRange progressRange;  ///< The bar's width in canvas units when empty and when full.
    std::string progressText;        ///< {0} is the count, {1} the target.

    void SetActiveIcon(bool isActive) { iconGo->SetActive(isActive); }
    void SetIcon(Texture* icon);
    void SetMainText(const std::string& text);
    void Progress(float fraction);
    void Destroy() { node().Destroy(); }

protected:
    /// Writes the text and sizes the bar of a task that is still running.
    void ShowCount(int currentCount, int taskCount);
};

}  // namespace vf
