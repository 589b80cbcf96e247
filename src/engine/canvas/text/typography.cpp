/*
 * Looks up the world's shared typography, with its lazily opened font and its pictures.
 */
#include "engine/canvas/text/typography.h"

#include "engine/data/describe.h"
#include "engine/render/texture.h"
#include "engine/scene/asset_store.h"
#include "engine/scene/world.h"

namespace vf {

VF_DESCRIBE(Typography) { VF_FIELDS(fontFile, sprites); }

const Typography& Typography::Of(World& world) { return world.Assets().Require<Typography>("settings/typography"); }

// Once the font is open, a later change of `fontFile` has no effect here.
const Font& Typography::GetFont() const { return font_ ? *font_ : font_.emplace(fontFile); }

const Texture* Typography::Sprite(int index) const {
    return index >= 0 && index < std::ssize(sprites) ? sprites[index].get() : nullptr;
}

}  // namespace vf
