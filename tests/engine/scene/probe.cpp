/*
 * Makes the probe's fields and operations reachable by name from YAML, and appends each note to
 * the one trace of its world.
 */
#include "engine/scene/probe.h"

#include "engine/data/describe.h"
#include "engine/scene/world.h"

namespace vf {

VF_DESCRIBE(Probe) {
    VF_FIELDS(speed, mood, other, target, slots, onValue);
    VF_OPERATIONS(Ping, Aim, Note);
    // Both overloads share a name; the template argument picks the one without or with a number.
    type.Operation<void>("Take", &Probe::Take);
    type.Operation<int>("Take", &Probe::Take);
}

void Probe::Note(const std::string& what) const { world().Get<Trace>().text += Concat(node().Name(), ":", what, " "); }

}  // namespace vf
