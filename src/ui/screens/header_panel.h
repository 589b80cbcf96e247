#pragma once

#include "engine/scene/component.h"

namespace vf {

class Animator;
class Label;

/// The level's name: large on the menu, tucked away during the fight.
class HeaderPanel : public Component {
    VF_TYPE(HeaderPanel, Component)
public:
    Ref<Animator> anim;  ///< Bools "isActive" and "isGame".
    Ref<Label> nameTextUI;

    bool ActivePanel() const;
    void ActivePanel(bool isActive);
    bool GamePanel() const;
    void GamePanel(bool isGame);
    const std::string& Name() const;
    void Name(const std::string& name);
};

}  // namespace vf
