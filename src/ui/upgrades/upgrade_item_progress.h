#pragma once

#include "engine/scene/component.h"

namespace vf {

class Image;

/// One pip of an UpgradeItemProgress.
class UpgradeItemProgressUnit : public Component {
    VF_TYPE(UpgradeItemProgressUnit, Component)
public:
    Ref<Image> im;

    void SetPanelColor(Color color);
    void Destroy() { node().Destroy(); }
};

/// The strip of pips on an upgrade row, which counts the levels up to the next milestone.
class UpgradeItemProgress : public Component {
    VF_TYPE(UpgradeItemProgress, Component)
public:
    Ref<Node> unitParent;
    Ref<UpgradeItemProgressUnit> unitOrigin;
    Color selectCol, unselectCol;
    std::vector<Ref<UpgradeItemProgressUnit>> createUnits;

    /// Replaces the pips.
    void Initialize(int countUnit);
    /// Lights the pips up to and including this index.
    void SetProgress(int progress);
    void Destroy() { node().Destroy(); }
};

}  // namespace vf
