#pragma once

#include <optional>

#include "engine/canvas/text/font.h"
#include "engine/data/asset.h"

namespace vf {

class Texture;
class World;

/// The typeface of all labels and the pictures that they can hold. There is one, in settings/typography.
class Typography : public Asset {
    VF_TYPE(Typography, Asset)
public:
    std::string fontFile;
    std::vector<Ref<Texture>> sprites;  ///< By their index in a `<sprite index=N>` tag.

    static const Typography& Of(World& world);

    /// Opened on first use.
    const Font& GetFont() const;
    /// None for an index without a picture.
    const Texture* Sprite(int index) const;

private:
    mutable std::optional<Font> font_;
};

}  // namespace vf
