/*
 * Reads the physics settings, including the matrix of layers that touch.
 */
#include "engine/physics/physics_settings.h"

#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(PhysicsSettings) { VF_FIELDS(gravity, collides); }

void ReadValue(const Value& value, Loader& loader, LayerMatrix& matrix) {
    for (const Value& row : value.Entries()) {
        const int layer = ReadLayer(row.WithText(row.Key()));
        const auto partners = Read<LayerMask>(row, loader);
        matrix.partners[layer].bits |= partners.bits;
        // Mirrors the row to keep the matrix symmetric: layer 3 naming 5 also sets bit 3 in
        // partners[5].
        for (int other = 0; other < std::ssize(matrix.partners); ++other) {
            if (partners.Has(other)) matrix.partners[other].bits |= 1U << layer;
        }
    }
}

}  // namespace vf
