#pragma once

#include "engine/canvas/controls/button.h"

namespace vf {

class Label;

/// A button that shows one of several options and, when tapped, lists them all above the rest of its canvas.
class Dropdown : public Button {
    VF_TYPE(Dropdown, Button)
public:
    std::vector<std::string> options;
    Ref<Label> caption;
    /// Template of the open list: a button over the whole canvas that closes it, around a StackLayout for the items.
    Ref<Button> listTemplate;
    Ref<Button> itemTemplate;  ///< Has a Label.
    Event<int> onValueChanged;

    /// Index of the chosen option.
    int Value() const { return value_; }
    /// Ignores an index that names no option, and raises the event if the choice changes.
    void Value(int index);

    void Click() override;

private:
    void LateStep() override;
    void SwitchedOff() override;
    void Open();
    void AddItem(int index, Node& list);
    void Close();
    bool IsOption(int index) const { return index >= 0 && index < std::ssize(options); }

    int value_ = 0;
    Ref<Button> openList_;
};

}  // namespace vf
