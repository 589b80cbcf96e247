#pragma once

#include "engine/scene/component.h"

namespace vf {

/// Sits beside an Animator and turns its clips' events "Event1" to "Event10" into events that data can bind,
/// so that one clip can serve objects that do different things at the same moment.
class AnimEvent : public Component {
    VF_TYPE(AnimEvent, Component)
public:
    Event<> event1, event2, event3, event4, event5, event6, event7, event8, event9, event10;

    void Event1() { event1.Invoke(); }
    void Event2() { event2.Invoke(); }
    void Event3() { event3.Invoke(); }
    void Event4() { event4.Invoke(); }
    void Event5() { event5.Invoke(); }
    void Event6() { event6.Invoke(); }
    void Event7() { event7.Invoke(); }
    void Event8() { event8.Invoke(); }
    void Event9() { event9.Invoke(); }
    void Event10() { event10.Invoke(); }
};

}  // namespace vf
