/*
 * Reaches the hair's material through its mesh renderer, and offers the material and the placement
 * to bindings as pairs of getter and setter.
 */
#include "combat/body/hair.h"

#include "engine/data/describe.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace vf {

VF_DESCRIBE(Hair) {
    VF_FIELDS(mr);
    type.Operation<Node*, void>("Parent", &Self::Parent);
    type.Operation<Vec3, void>("Position", &Self::Position);
    type.Operation<Vec3, void>("LocalPosition", &Self::LocalPosition);
    type.Operation<vf::Material*, void>("Material", &Self::Material);
}

// `mr` is dereferenced unchecked here and in the setter, so it has to be set before either is
// used.
vf::Material* Hair::Material() const { return &mr->OwnMaterial(); }

void Hair::Material(vf::Material* material) { mr->material = material; }

}  // namespace vf
