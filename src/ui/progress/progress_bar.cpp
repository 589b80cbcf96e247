/*
 * Updates the row from a list of levels: it matches the number of segments to the list, then gives
 * each its icon, icon position, size and colour. Segments are kept between calls, so each one is
 * set afresh.
 */
#include "ui/progress/progress_bar.h"

#include "engine/canvas/image.h"
#include "engine/data/describe.h"
#include "engine/render/texture.h"
#include "ui/progress/progress_bar_unit.h"

namespace vf {

VF_DESCRIBE(ProgressBar) {
    VF_FIELDS(iconLIm, iconRIm, unitParent, progressUnitOrigin, prevCol, currentCol, nextCol, isScale, otherSize,
              currentSize, unitIconPosition);
    VF_OPERATIONS(IsActivePanel);
}

void ProgressBar::UpdateProgressBar(const std::vector<ProgressBarData>& datas, Texture* iconL, Texture* iconR) {
    iconLIm->sprite = iconL;
    iconRIm->sprite = iconR;
    SetUnitCount(datas.size());

    bool isNeighbourAbove = false;
    for (size_t i = 0; i < datas.size(); ++i) {
        ProgressBarUnit& unit = *progressBarUnits[i];
        unit.Icon(datas[i].icon);
        // Icons side by side alternate: with a position of (0, 40), three in a row get a y of 40,
        // -40 and 40. A segment without an icon puts the next one at the plain position again.
        unit.IconPosition(isNeighbourAbove ? -unitIconPosition : unitIconPosition);
        ShowState(unit, datas[i].type);
        isNeighbourAbove = unit.Icon() && unit.IconPosition().y > 0;
    }
}

void ProgressBar::SetUnitCount(size_t count) {
    while (progressBarUnits.size() < count)
        progressBarUnits.emplace_back(Instantiate(progressUnitOrigin, unitParent.get()));
    // Destroyed before it is popped, while the list still refers to it.
    for (; progressBarUnits.size() > count; progressBarUnits.pop_back()) progressBarUnits.back()->Destroy();
}

void ProgressBar::ShowState(ProgressBarUnit& unit, TypeProgressBarUnit state) const {
    const bool isCurrent = state == TypeProgressBarUnit::Current;
    const Vec2 size = isCurrent ? currentSize : otherSize;
    isScale ? unit.SetScale(size) : unit.SetSize(size);
    unit.SetColor(isCurrent ? currentCol : state == TypeProgressBarUnit::Prev ? prevCol : nextCol);
}

}  // namespace vf
