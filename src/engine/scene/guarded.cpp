/*
 * Builds the log entry for an exception caught in a callback: the culprit's type, its node's path
 * if it is a component, and the exception's text.
 */
#include "engine/scene/guarded.h"

#include "engine/data/type.h"
#include "engine/scene/component.h"

namespace vf {

void LogFailure(const Object* culprit, const std::exception& failure) {
    const auto* component = dynamic_cast<const Component*>(culprit);
    const std::string where = component ? Concat(" on ", component->node().Path()) : "";
    LogError(culprit ? culprit->GetType().Name() : "callback", where, ": ", failure.what());
}

}  // namespace vf
