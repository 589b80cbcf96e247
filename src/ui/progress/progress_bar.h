#pragma once

#include "engine/scene/component.h"

namespace vf {

class Image;
class ProgressBarUnit;
class Texture;

enum class TypeProgressBarUnit { Prev, Current, Next };
VF_ENUM(TypeProgressBarUnit, Prev, Current, Next)

/// One level of the group, as the bar is to show it.
struct ProgressBarData {
    TypeProgressBarUnit type = TypeProgressBarUnit::Prev;
    Ref<Texture> icon;
};

/// The menu's row of segments, one for each level of the current group.
class ProgressBar : public Component {
    VF_TYPE(ProgressBar, Component)
public:
    Ref<Image> iconLIm, iconRIm;
    Ref<Node> unitParent;
    Ref<ProgressBarUnit> progressUnitOrigin;
    std::vector<Ref<ProgressBarUnit>> progressBarUnits;
    Color prevCol, currentCol, nextCol;
    bool isScale = false;  ///< The two sizes are scales rather than canvas units.
    Vec2 otherSize, currentSize;
    Vec2 unitIconPosition;  ///< Mirrored for an icon whose left neighbour has one above the bar.

    void UpdateProgressBar(const std::vector<ProgressBarData>& datas, Texture* iconL, Texture* iconR);
    void IsActivePanel(bool isActive) { node().SetActive(isActive); }

private:
    void SetUnitCount(size_t count);
    void ShowState(ProgressBarUnit& unit, TypeProgressBarUnit state) const;
};

}  // namespace vf
