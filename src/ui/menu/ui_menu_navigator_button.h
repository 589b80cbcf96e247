#pragma once

#include "engine/base/curve.h"
#include "engine/scene/component.h"

namespace vf {

class Image;
class Label;
class Parameter;
class UIMenuPanel;
class UiRect;

/// The colours of a tab's three layers, while it is active and while it is not.
struct NavigationButtonColor {
    Color colorBgOn, colorBgOff;
    Color colorDet1On, colorDet1Off;
    Color colorDet2On, colorDet2Off;

    VF_RECORD(colorBgOn, colorBgOff, colorDet1On, colorDet1Off, colorDet2On, colorDet2Off)
};

/// A decoration of a tab that moves as the tab becomes active.
struct AnimItem {
    Ref<UiRect> rt;
    Vec2 posOn, posOff;
    Vec2 startPos;

    VF_RECORD(rt, posOn, posOff)
};

/// One tab of the tab bar. It widens and lights up while it is active, and slides its page in and out.
class UIMenuNavigatorButton : public Component {
    VF_TYPE(UIMenuNavigatorButton, Component)
public:
    Ref<Parameter> parameter;  ///< Whether it is unlocked; also gives its icon and caption.
    int levelUnlock = 0;
    std::vector<Ref<Image>> panelBgIms, panelDet1Ims, panelDet2Ims;
    Ref<Node> iconGo;
    Ref<Image> iconIm;
    Ref<Node> lockGo;
    Ref<Label> nameTextUI;
    std::vector<AnimItem> animItems;
    Ref<UIMenuPanel> menuPanel;

    bool isActive = false;
    std::function<void()> OnEndAnimHandler;  ///< Runs once, when the next switch ends.

    void Initialize(const NavigationButtonColor& colors, float widthCanvas, float widthOn, float widthOff, bool active,
                    float timeAnim, const Curve& curve);
    /// Switches with a slide. `hDirection` is +1 when the new page comes in from the right, -1 from the left.
    void SetActive(bool active, float hDirection);
    /// Switches at once.
    void SetActive(bool active);
    void SetWidth(float widthOn, float widthOff);
    /// How far its page travels.
    void SetCanvasWidth(float width) { widthCanvas_ = width; }

    bool isUnlock() const;
    void UnlockPanel();
    void RefreshInfo();
    bool isAnimActive() const { return slide_.IsRunning(); }

private:
    /// How the tab looked when the running switch began.
    struct Start {
        Color bg, det1, det2;
        float width = 0;
        Vec2 pagePosition;
    };

    UiRect& Rect() const;
    float RestingWidth() const { return isActive ? widthOn_ : widthOff_; }
    void CaptureStart();
    void LaunchPage();
    Routine Slide();
    /// Blends from the start, at 0, to the look of its present state, at 1.
    void ShowTab(float progress);
    void MovePage(float progress) const;
    void EndSwitch();

    NavigationButtonColor buttonColor_;
    float widthCanvas_ = 0;
    float widthOn_ = 0;
    float widthOff_ = 0;
    Curve animationCurve_;
    float timeAnim_ = 0;
    float currentTime_ = 0;
    float targetTime_ = 0;
    float hDirection_ = 1;
    Start start_;
    RoutineHandle slide_;
};

}  // namespace vf
