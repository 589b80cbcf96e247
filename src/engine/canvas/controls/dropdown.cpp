/*
 * Lets the player pick one of the options from a list that is instantiated anew at each opening.
 * Click opens it, an item closes it and passes its index to Value, and LateStep copies the choice
 * to the caption.
 */
#include "engine/canvas/controls/dropdown.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/label.h"
#include "engine/canvas/layout/stack_layout.h"
#include "engine/canvas/ui_rect.h"
#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(Dropdown) {
    VF_FIELDS(options, caption, listTemplate, itemTemplate, onValueChanged);
    type.Field("value", &Dropdown::value_);
    type.Operation<int>("SetValue", [](Dropdown& dropdown, int index) { dropdown.Value(index); });
}

void Dropdown::Value(int index) {
    // value_ changes before the event, so a handler that reads Value() gets the new index.
    if (IsOption(index) && std::exchange(value_, index) != index) onValueChanged.Invoke(index);
}

void Dropdown::Click() {
    Button::Click();
    if (interactable && !openList_) Open();
}

void Dropdown::LateStep() {
    if (caption && IsOption(value_)) caption->text = options[value_];
}

void Dropdown::SwitchedOff() {
    Button::SwitchedOff();
    // The list hangs below the canvas and not below this node, so it has to be closed separately.
    Close();
}

void Dropdown::Open() {
    openList_ = Instantiate(listTemplate, &Ref<Canvas>(node().GetInParents<Canvas>())->node());
    openList_->onClick.Add(this, &Dropdown::Close);
    Node& list = Ref<StackLayout>(openList_->node().GetInChildren<StackLayout>())->node();
    for (int i = 0; i < std::ssize(options); ++i) AddItem(i, list);

    const Ref<UiRect> rect = list.Get<UiRect>();
    rect->Width(UiRect::AreaOf(node()).Size().x);
    rect->Position({UiRect::ScreenAreaOf(node()).At({0.5f, 0}), 0});
}

void Dropdown::AddItem(int index, Node& list) {
    Button& item = *Instantiate(itemTemplate, &list);
    Ref<Label>(item.node().GetInChildren<Label>())->text = options[index];
    // index is captured by value, since each item must keep its own.
    item.onClick.Add(this, [this, index] {
        Close();
        Value(index);
    });
}

void Dropdown::Close() {
    if (openList_) openList_->node().Destroy();
}

}  // namespace vf
