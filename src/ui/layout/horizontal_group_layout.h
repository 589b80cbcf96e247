#pragma once

#include "engine/scene/component.h"

namespace vf {

class UiRect;

/// Keeps the children that it started with in a row, however their widths change.
/// They are expected to be anchored by their left edges to the container's.
class HorizontalGroupLayout : public Component {
    VF_TYPE(HorizontalGroupLayout, Component)
public:
    enum class TypeAlignment { Left, Center, Right };

    Ref<UiRect> mainRt;  ///< The container whose width aligns the row.
    float spacing = 0;   ///< Canvas units.
    std::vector<Ref<UiRect>> childRt;
    TypeAlignment typeAlignment = TypeAlignment::Left;
    Event<> onUpdate;  ///< Before each layout.

    /// The children's widths together, without the spacing.
    float AllPanelsWidth() const;

private:
    void Started() override;
    void LateStep() override;
    float RowStart() const;
};

VF_ENUM(HorizontalGroupLayout::TypeAlignment, Left, Center, Right)

}  // namespace vf
