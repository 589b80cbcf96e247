/*
 * Copies the version and the product name from the world's settings into labels once, when each
 * component starts.
 */
#include "ui/settings/game_labels.h"

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/data/describe.h"
#include "engine/scene/project_settings.h"
#include "engine/scene/world.h"

namespace vf {

VF_DESCRIBE(GetVersionGame) { VF_FIELDS(versionTextUi); }
VF_DESCRIBE(GetNameGame) { VF_FIELDS(versionTextUi); }
VF_DESCRIBE(GetIconGame) { VF_FIELDS(iconIm); }

// Version 1.2 is shown as "v:1.2".
void GetVersionGame::Started() { versionTextUi->text = "v:" + world().Settings().version; }

void GetNameGame::Started() { versionTextUi->text = world().Settings().productName; }

}  // namespace vf
