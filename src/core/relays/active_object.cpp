/*
 * Sets the node in `go` active when this component starts.
 */
#include "core/relays/active_object.h"

#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(ActiveObject) { VF_FIELDS(go); }

void ActiveObject::Started() { go->SetActive(true); }

}  // namespace vf
