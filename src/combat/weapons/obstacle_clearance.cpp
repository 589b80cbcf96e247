/*
 * Casts rays both ways along x and y and shifts the point off the first wall met on each axis.
 */
#include "combat/weapons/obstacle_clearance.h"

#include "engine/physics/physics.h"

namespace vf {

Vec3 ClearOfObstacles(Vec3 point, Vec3 areaMin, Vec3 areaMax, LayerMask obstacles) {
    const auto clearAlong = [&](int axis) {
        for (const float room : {areaMin[axis], areaMax[axis]}) {
            Vec3 direction;
            direction[axis] = room;
            if (const auto hit = Physics::CastRay(point, direction, std::abs(room), obstacles)) {
                // A wall hit at x = 0.8 with a room of -0.5 gives 1.3.
                return hit->point[axis] - room;
            }
        }
        return point[axis];
    };
    return {clearAlong(0), clearAlong(1), 0};
}

}  // namespace vf
