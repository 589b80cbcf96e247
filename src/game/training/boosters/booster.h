#pragma once

#include "core/stats/idle_booster.h"
#include "engine/scene/component.h"

namespace vf {

class BoosterUnitUI;
class IdleParameterData;

/// Raises one stat for a while, with an icon that counts down on the screen. It belongs to the scene, so it runs on
/// from one level to the next. Nothing of it is stored.
class Booster : public Component {
    VF_TYPE(Booster, Component)
public:
    Ref<IdleParameterData> parameterData;  ///< The stat. Its `icon2` is the icon.
    IdleBooster booster;
    float time = 0;        ///< Seconds; slow motion does not stretch them.
    std::string remoteId;  ///< The remote number that replaces `time`; empty for none.
    Event<> OnActive;
    Event<> OnDeactive;

    Ref<Node> boosterParentT;
    std::string boosterUnitPath;  ///< Of the icon's BoosterUnitUI template.
    Ref<BoosterUnitUI> currentBoosterUnitUI;

    const std::string& Id() const { return booster.id; }
    float Time() const;
    bool IsRunning() const { return isActive_; }

    /// A `value` above 0 replaces the percentage. Does nothing while it runs.
    void Active(float value, const std::function<void()>& activeAction, std::function<void()> deactiveAction);
    void Deactive();
    /// Takes it off the stat and off the screen, and tells nobody.
    void Resset();
    void CreateBoosterUnit();
    void DestroyBoosterUnit();

private:
    Routine Timer(float seconds);

    bool isActive_ = false;
    RoutineHandle timer_;
    std::function<void()> OnDeactiveHandler;
};

}  // namespace vf
