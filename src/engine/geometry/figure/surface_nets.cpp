#include "engine/geometry/figure/surface_nets.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace vf {
namespace {

constexpr float kProjectionStep = 0.004f;
constexpr float kNormalStepInCells = 0.4f;
/// Distances are estimates, so only this share of one is trusted to be free of surface.
constexpr float kTrustedShare = 0.5f;

/// The distance sampled on a regular grid, which has a margin of empty cells all round.
class SampleGrid {
public:
    SampleGrid(const DistanceFunction& distance, const Vec3& low, const Vec3& high, float cell)
        : origin_(low - 2.0f * cell),
          cell_(cell),
          size_(glm::ivec3((high - low) / cell) + 6),
          stride_(1, size_.x, size_.x * size_.y),
          samples_(static_cast<std::size_t>(stride_.z * size_.z)) {
        for (int row = 0; row < Count(); row += size_.x) SampleRow(distance, row);
    }

    int Count() const { return static_cast<int>(samples_.size()); }
    /// What to add to an index for one step along an axis. Axes past z wrap round to x.
    int Stride(int axis) const { return stride_[axis % 3]; }
    bool IsInside(int index) const { return samples_[index] < 0.0f; }
    bool Crosses(int index, int axis) const { return IsInside(index) != IsInside(index + Stride(axis)); }

    bool HasAllNeighbours(int index) const {
        const glm::ivec3 at = Coordinates(index);
        return glm::all(glm::greaterThan(at, glm::ivec3(0))) && glm::all(glm::lessThan(at, size_ - 1));
    }

    /// The mean of the points where the surface crosses the twelve edges of a cell.
    std::optional<Vec3> CrossingsCentre(int index) const {
        Vec3 sum(0.0f);
        int count = 0;
        for (int axis = 0; axis < 3; ++axis) {
            const int u = Stride(axis + 1), v = Stride(axis + 2);
            for (const int from : {index, index + u, index + v, index + u + v}) {
                if (!Crosses(from, axis)) continue;
                const int to = from + Stride(axis);
                sum += glm::mix(Point(from), Point(to), samples_[from] / (samples_[from] - samples_[to]));
                ++count;
            }
        }
        return count > 0 ? std::optional(sum / static_cast<float>(count)) : std::nullopt;
    }

private:
    glm::ivec3 Coordinates(int index) const { return {index % size_.x, index / size_.x % size_.y, index / stride_.z}; }
    Vec3 Point(int index) const { return origin_ + Vec3(Coordinates(index)) * cell_; }

    /// Far from the surface only the sign matters, so one sample stands for several.
    void SampleRow(const DistanceFunction& distance, int row) {
        for (int x = 0; x < size_.x;) {
            const float sample = distance(Point(row + x));
            const int reach = static_cast<int>(std::abs(sample) * kTrustedShare / cell_);
            const int run = std::clamp(reach, 1, size_.x - x);
            std::fill_n(samples_.begin() + row + x, run, sample);
            x += run;
        }
    }

    Vec3 origin_;
    float cell_;
    glm::ivec3 size_;
    glm::ivec3 stride_;
    std::vector<float> samples_;
};

/// Joins the four cells round every edge of the grid that the surface crosses.
void ConnectCells(const SampleGrid& grid, const std::vector<std::uint32_t>& vertexOfCell, MeshData& mesh) {
    for (int index = 0; index < grid.Count(); ++index) {
        if (!grid.HasAllNeighbours(index)) continue;
        for (int axis = 0; axis < 3; ++axis) {
            if (!grid.Crosses(index, axis)) continue;
            int u = grid.Stride(axis + 1), v = grid.Stride(axis + 2);
            if (!grid.IsInside(index)) std::swap(u, v);
            for (const int back : {0, u, u + v, 0, u + v, v}) mesh.indices.push_back(vertexOfCell[index - back]);
        }
    }
}

}  // namespace

Vec3 SurfaceNormal(const DistanceFunction& distance, const Vec3& point, float step) {
    Vec3 slope(0.0f);
    for (int axis = 0; axis < 3; ++axis) {
        Vec3 offset(0.0f);
        offset[axis] = step;
        slope[axis] = distance(point + offset) - distance(point - offset);
    }
    const float length = glm::length(slope);
    return length > 0.0f ? slope / length : Vec3(0.0f, 1.0f, 0.0f);
}

Vec3 ProjectOntoSurface(const DistanceFunction& distance, const Vec3& point) {
    return point - SurfaceNormal(distance, point, kProjectionStep) * distance(point);
}

MeshData Polygonise(const DistanceFunction& distance, const Vec3& low, const Vec3& high, float cell) {
    const SampleGrid grid(distance, low, high, cell);
    MeshData mesh;
    std::vector<std::uint32_t> vertexOfCell(static_cast<std::size_t>(grid.Count()));
    for (int index = 0; index < grid.Count(); ++index) {
        if (!grid.HasAllNeighbours(index)) continue;
        const std::optional<Vec3> centre = grid.CrossingsCentre(index);
        if (!centre) continue;
        vertexOfCell[index] = static_cast<std::uint32_t>(mesh.vertices.size());
        Vertex& vertex = mesh.vertices.emplace_back();
        vertex.position = ProjectOntoSurface(distance, ProjectOntoSurface(distance, *centre));
        vertex.normal = SurfaceNormal(distance, vertex.position, cell * kNormalStepInCells);
    }
    ConnectCells(grid, vertexOfCell, mesh);
    return mesh;
}

}  // namespace vf
