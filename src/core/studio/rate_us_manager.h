#pragma once

#include "engine/scene/component.h"

namespace vf {
class Animator;
class Image;
class Texture;
}  // namespace vf

namespace vf::Vantor {

/// One of the five stars of the rate-us popup.
class RateStar : public Component {
    VF_TYPE(RateStar, Component)
public:
    Ref<Image> starIm;
    Color offCol, onCol;

    void SetActive(bool isActive);
};

/// Asks for one to five stars after a win. A high rating is remembered and opens the store page; a low one is
/// thanked for. The popup destroys itself when it has closed.
class RateUsManager : public Component {
    VF_TYPE(RateUsManager, Component)
public:
    Ref<Node> go;
    Ref<Animator> anim;  ///< Open while "IsActive" is set; its closing clip ends with DeactiveAction.
    Ref<Node> rateUsGo, rateThanksGo;
    Ref<Image> rateUsIm, rateThanksIm;
    std::array<Ref<Texture>, 6> emojis;  ///< By rating, from none to five stars.
    Color onCol, offCol;                 ///< Of the emoji, after and before a rating.
    std::vector<Ref<RateStar>> rateStars;
    std::string androidUrl;  ///< The store page; empty opens nothing.
    int currentRate = 0;
    bool isOne = false;  ///< A rating was given.

    /// Opens the popup; `callback` runs once it has closed.
    void Active(std::function<void()> callback);
    void Deactive() { IsActivePanel(false); }
    void DeactiveAction();
    void Destroy() { go->Destroy(); }
    bool IsActivePanel() const;
    void IsActivePanel(bool isActive);

    void ClickButtonSetRate(int rate);
    void ClickButtonClose();
    void Rate();
    void OpenRateURL();

private:
    void ShowRating(int rate);
    void ShowThanks(bool isShown);

    std::function<void()> onDeactive_;
    double timeClickRate_ = 0;
};

}  // namespace vf::Vantor
