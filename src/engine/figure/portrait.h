#pragma once

#include "engine/render/snapshot.h"

namespace vf {

class Figure;

/// A picture of a figure for shop tiles, the HUD and mission icons. The subject is a posed
/// template with a FigureLook, which is dressed as the figure for the sitting.
class Portrait : public Snapshot {
    VF_TYPE(Portrait, Snapshot)
public:
    Ref<Figure> figure;
    int face = 0;  ///< Which of the figure's faces it shows.

    void Prepare(Node& copy) const override;

private:
    void Load(const Value& source, Loader& loader) override;
};

}  // namespace vf
