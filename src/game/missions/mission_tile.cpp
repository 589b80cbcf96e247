/*
 * Sets a tile's picture and takes the tile off the panel.
 */
#include "game/missions/mission_tile.h"

#include "engine/canvas/image.h"
#include "engine/data/describe.h"
#include "engine/render/texture.h"

namespace vf {

VF_DESCRIBE(MissionTile) {
    VF_FIELDS(iconIm);
    VF_OPERATIONS(SetIcon, UnfollowHandlers, Destroy);
}

void MissionTile::SetIcon(Texture* icon) { iconIm->sprite = icon; }

void MissionTile::Destroy() {
    // Handlers already added compare their count with the raised one and do nothing if their event
    // fires later.
    UnfollowHandlers();
    node().Destroy();
}

}  // namespace vf
