#include "ui/shop/shop_button.h"

#include "engine/canvas/controls/button.h"
#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(ShopButton) {
    VF_FIELDS(id, button);
    VF_OPERATIONS(Destroy);
}

void ShopButton::Assign(const std::string& newId, std::function<void()> action) {
    id = newId;
    node().Name(id);
    SetAction(std::move(action));
}

void ShopButton::SetAction(std::function<void()> action) {
    if (!button) return;
    button->onClick.RemoveAll();
    button->onClick.Add(this, std::move(action));
}

void ShopButton::Destroy() {
    // Its successor is made at once, and must not be laid out behind it.
    node().SetActive(false);
    node().Destroy();
}

}  // namespace vf
