/*
 * Picks one of two sprites each frame by whether the pointer is pressed, and moves the cursor's
 * rectangle to the pointer with its depth at zero.
 */
#include "core/aids/mouse_cursor.h"

#include "engine/canvas/image.h"
#include "engine/canvas/ui_rect.h"
#include "engine/data/describe.h"
#include "engine/input/pointer_input.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"

namespace vf {

VF_DESCRIBE(MouseCursor) { VF_FIELDS(CursorSprite, CursorClickedSprite, cursorRt, cursorIm); }

void MouseCursor::FrameStep() {
    const auto& pointer = world().Get<PointerInput>();
    cursorIm->sprite = pointer.IsPressed() ? CursorClickedSprite : CursorSprite;
    cursorRt->Position(Vec3(pointer.Position(), 0));
}

}  // namespace vf
