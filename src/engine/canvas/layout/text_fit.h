#pragma once

#include "engine/canvas/layout/layout.h"

namespace vf {

class Label;

/// Sizes its node to a label: in width, or in height if the label wraps.
class TextFit : public Layout {
    VF_TYPE(TextFit, Layout)
public:
    Ref<Label> label;  ///< By default the first on or below the node.

    void Arrange() override;
};

}  // namespace vf
