#pragma once

#include "engine/scene/component.h"

namespace vf {

/// Tells the player that there is no rewarded video to be had. The panel hides itself again.
class AlarmUIManager : public Component {
    VF_TYPE(AlarmUIManager, Component)
public:
    static inline Ref<AlarmUIManager> ins;

    Ref<Node> noInternetAlarmGo;

    static void ActiveNoInternetAlarm();

private:
    void Created() override { ins = this; }
};

}  // namespace vf
