#pragma once

#include <optional>

#include "engine/geometry/bounding_sphere.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace vf {

class DrawContext;

/// Anything that cameras draw. Opaque ones come first, then the sky, then the others from far to near.
/// A subclass that overrides SwitchedOn or SwitchedOff must call these.
class Renderer : public Component {
    VF_TYPE(Renderer, Component)
public:
    Ref<Material> material;  ///< Shared with others. Setting another discards this renderer's own copy.
    int sortingOrder = 0;    ///< Among see-through things a higher one is drawn later, whatever its distance.

    /// `material`, or the plain toon material when there is none.
    Material& SharedMaterial() const;
    /// This renderer's own copy, made on first use: changing it changes nothing else.
    Material& OwnMaterial();
    /// The own copy if there is one, else the shared material.
    const Material& DrawnMaterial() const;

    /// In the world. None is never culled, and is sorted by its node's position.
    virtual std::optional<BoundingSphere> Bounds() const { return std::nullopt; }
    /// Metres added to its distance when it is sorted.
    virtual float SortingOffset() const { return 0; }
    virtual void Draw(DrawContext& context) = 0;
    /// Draws the parts that scenery hides, for a material with a "_SilhouetteColor".
    virtual void DrawSilhouette(DrawContext& /*context*/) {}
    /// Draws nothing in every way that Draw may, so that no shader is compiled in the middle of play.
    /// Called on templates.
    virtual void WarmUp(DrawContext& context) const;

protected:
    void SwitchedOn() override;
    void SwitchedOff() override;

private:
    bool HasOwnMaterial() const { return own_ && (ownSource_ == &SharedMaterial() || material == own_.get()); }

    std::unique_ptr<Material> own_;
    Ref<Material> ownSource_;
};

}  // namespace vf
