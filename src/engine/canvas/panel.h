#pragma once

#include "engine/canvas/image.h"

namespace vf {

/// A rounded plate: the body of every button, card, bar and dimmer. Its highlight and its lip are derived from its
/// one colour. A straight fill shortens the whole plate, so a bar keeps its round end. Lengths are canvas units.
class Panel : public Image {
    VF_TYPE(Panel, Image)
public:
    float radius = 0;  ///< A large one makes a pill or a disc.
    float border = 0;  ///< Width of the line inside its edge.
    Color borderColor = Color::Hex(0x1B1040);
    float shade = 0;      ///< 0 is flat; at 1 the top is a much lighter tone of the colour.
    float lip = 0;        ///< Height of the darker band along the bottom.
    float gloss = 0;      ///< Opacity of the white strip across the top.
    float shadow = 0;     ///< How far below it its shadow lies.
    bool hollow = false;  ///< Only the border is drawn, in the panel's colour.

    void Draw(Painter& painter, const Area& area) override;
};

}  // namespace vf
