#include "engine/canvas/layout/text_fit.h"

#include "engine/canvas/label.h"
#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(TextFit) { VF_FIELDS(label); }

void TextFit::Arrange() {
    if (!label) label = node().GetInChildren<Label>();
    if (!label) return;
    const int axis = label->wrap ? 1 : 0;
    // Rounded up, or the label might find itself a hair too long and shrink.
    FitAround(std::ceil(label->PreferredSize()[axis]) + 1, axis);
}

}  // namespace vf
