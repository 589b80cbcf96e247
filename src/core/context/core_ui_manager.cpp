/*
 * Describes the interface's shared references and offers the private lock flag as a property
 * through its virtual accessors.
 */
#include "core/context/core_ui_manager.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/ui_rect.h"
#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(CoreUIManager) {
    VF_FIELDS(canvas, canvasRt, otherParent);
    type.Property("IsActiveLockAction", &Self::IsActiveLockAction, &Self::IsActiveLockAction);
}

}  // namespace vf
