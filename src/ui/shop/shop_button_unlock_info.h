#pragma once

#include "engine/scene/component.h"

namespace vf {

class Image;
class Label;
class Texture;

/// The badge on a locked skin that says what is missing. Each of its parts is optional.
class ShopButtonUnlockInfo : public Component {
    VF_TYPE(ShopButtonUnlockInfo, Component)
public:
    Ref<Image> iconIm;
    Ref<Image> progressIm;
    Ref<Label> nameTextUI;

    void Initialize(Vec2 position, const std::string& text);
    void Initialize(Vec2 position, const std::string& text, Texture* icon);
    void Initialize(Vec2 position, const std::string& text, float progress);

    void Icon(Texture* icon);
    void Progress(float fraction);
    void Name(const std::string& text);
    void Destroy() { node().Destroy(); }
};

}  // namespace vf
