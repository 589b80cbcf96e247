#pragma once

#include "engine/base/math.h"

namespace vf {

/// An upright rectangle, from its bottom left corner to its top right one.
struct Area {
    Vec2 min{0.0f};
    Vec2 max{0.0f};

    static Area Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    /// The point at a share of the width and of the height.
    Vec2 At(Vec2 share) const { return min + Size() * share; }
    bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool Overlaps(const Area& other) const { return !Intersection(other).IsEmpty(); }

    Area Grown(float margin) const { return {min - margin, max + margin}; }
    Area Union(const Area& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    Area Intersection(const Area& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

    /// The upright box around its four corners once they have gone through a matrix.
    Area Transformed(const Mat4& matrix) const {
        const Vec2 half = Size() * 0.5f;
        const Vec2 reach = glm::abs(Vec2(matrix[0]) * half.x) + glm::abs(Vec2(matrix[1]) * half.y);
        return Around(Vec2(matrix * Vec4(Center(), 0, 1)), reach * 2.0f);
    }

    bool operator==(const Area&) const = default;
};

}  // namespace vf
