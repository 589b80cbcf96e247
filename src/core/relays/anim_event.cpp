/*
 * Lists the ten events as fields to bind and the ten methods that invoke them as operations.
 */
#include "core/relays/anim_event.h"

#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(AnimEvent) {
    VF_FIELDS(event1, event2, event3, event4, event5, event6, event7, event8, event9, event10);
    VF_OPERATIONS(Event1, Event2, Event3, Event4, Event5, Event6, Event7, Event8, Event9, Event10);
}

}  // namespace vf
