#pragma once

#include "engine/scene/component.h"

namespace vf {

class Button;

/// A button that the shop makes for one of its groups or skins. Its node is named after the id.
class ShopButton : public Component {
    VF_TYPE(ShopButton, Component)
public:
    std::string id;
    Ref<Button> button;

    /// Replaces what a tap does.
    void SetAction(std::function<void()> action);
    void Destroy();

protected:
    void Assign(const std::string& newId, std::function<void()> action);
};

}  // namespace vf
