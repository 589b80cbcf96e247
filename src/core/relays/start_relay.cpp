/*
 * Describes `onStart` to data, so that listeners can be bound there.
 */
#include "core/relays/start_relay.h"

#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(StartRelay) { VF_FIELDS(onStart); }

}  // namespace vf
