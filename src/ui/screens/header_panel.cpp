/*
 * Passes the panel's two flags to the animator and its name to the label, and reads them back from
 * there, so the component keeps no copy that could fall out of step.
 */
#include "ui/screens/header_panel.h"

#include "engine/animation/animator.h"
#include "engine/canvas/label.h"
#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(HeaderPanel) {
    VF_FIELDS(anim, nameTextUI);
    // Getter and setter share a name; the lambda with its bool argument picks the setter.
    type.Operation<bool>("ActivePanel", [](Self& self, bool isActive) { self.ActivePanel(isActive); });
    type.Operation<bool>("GamePanel", [](Self& self, bool isGame) { self.GamePanel(isGame); });
    type.Operation<std::string>("Name", [](Self& self, const std::string& name) { self.Name(name); });
}

bool HeaderPanel::ActivePanel() const { return anim->GetBool("isActive"); }

void HeaderPanel::ActivePanel(bool isActive) { anim->SetBool("isActive", isActive); }

bool HeaderPanel::GamePanel() const { return anim->GetBool("isGame"); }

void HeaderPanel::GamePanel(bool isGame) { anim->SetBool("isGame", isGame); }

const std::string& HeaderPanel::Name() const { return nameTextUI->text; }

void HeaderPanel::Name(const std::string& name) { nameTextUI->text = name; }

}  // namespace vf
