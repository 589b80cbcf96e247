#pragma once

#include "engine/scene/component.h"

namespace vf {

class Image;
class Label;

/// Writes the game's version into a label.
class GetVersionGame : public Component {
    VF_TYPE(GetVersionGame, Component)
public:
    Ref<Label> versionTextUi;

private:
    void Started() override;
};

/// Writes the game's name into a label.
class GetNameGame : public Component {
    VF_TYPE(GetNameGame, Component)
public:
    Ref<Label> versionTextUi;

private:
    void Started() override;
};

/// Marks the image that shows the game's icon. The picture itself comes from data.
class GetIconGame : public Component {
    VF_TYPE(GetIconGame, Component)
public:
    Ref<Image> iconIm;
};

}  // namespace vf
