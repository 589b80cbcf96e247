/*
 * Answers two questions about the scenery on the Terrain and Border layers: whether a straight
 * flight is free, and how to get round what is in the way. Both ask the physics world as it stands
 * at the call.
 */
#include "harness/route.h"

#include <map>
#include <queue>

#include "engine/physics/physics.h"

namespace vf {
namespace {

constexpr float kBallRadius = 0.45f;
constexpr float kCell = 1;
constexpr float kBodyRadius = 0.8f;
constexpr size_t kMostCells = 6000;

using Cell = std::pair<int, int>;

LayerMask Solid() { return LayerMask::Of({"Terrain", "Border"}); }

}  // namespace

bool IsLineClear(Vec3 from, Vec3 to) {
    // The sphere ignores what it starts in, which the ray does not miss.
    const Vec3 way = to - from;
    // The sphere stops two radii short: over 5 metres it travels 4.1, so scenery right behind the
    // target does not count as a hit.
    return !Physics::CastRay(from, way, Length(way), Solid()) &&
           !Physics::CastSphere(from, kBallRadius, way, std::max(0.0f, Length(way) - 2 * kBallRadius), Solid());
}

std::vector<Vec3> FindRoute(Vec3 from, Vec3 to) {
    const auto placeOf = [from](Cell cell) { return from + Vec3{cell.first, cell.second, 0} * kCell; };
    const auto distanceLeft = [&](Cell cell) { return Distance(placeOf(cell), to); };
    const LayerMask solid = Solid();

    // Doubles as the set of cells already reached. The start leads to itself.
    std::map<Cell, Cell> cameFrom{{Cell{}, Cell{}}};
    std::queue<Cell> frontier({Cell{}});
    Cell nearest{};
    // Breadth first, until a cell within kCell of the goal is found, no cells are left or
    // kMostCells is reached. `nearest` then holds the best cell examined, so there is always a
    // route to return.
    for (; !frontier.empty() && distanceLeft(nearest) > kCell && cameFrom.size() < kMostCells; frontier.pop()) {
        const Cell cell = frontier.front();
        if (distanceLeft(cell) < distanceLeft(nearest)) nearest = cell;
        for (const Cell& step : {Cell{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}}) {
            const Cell next{cell.first + step.first, cell.second + step.second};
            if (cameFrom.contains(next) || !Physics::OverlapSphere(placeOf(next), kBodyRadius, solid).empty()) continue;
            cameFrom[next] = cell;
            frontier.push(next);
        }
    }

    std::vector<Vec3> route;
    for (Cell cell = nearest; cell != Cell{}; cell = cameFrom[cell]) route.push_back(placeOf(cell));
    route.push_back(from);
    std::ranges::reverse(route);
    return route;
}

}  // namespace vf
