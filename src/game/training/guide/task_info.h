#pragma once

#include "engine/scene/component.h"

namespace vf {

class Label;

/// The bar on which the training guide says what to do next.
class TaskInfo : public Component {
    VF_TYPE(TaskInfo, Component)
public:
    Ref<Label> textTextMp;

    void Active(const std::string& text);
    void Deactive() { node().SetActive(false); }
};

}  // namespace vf
