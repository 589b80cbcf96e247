/*
 * Keeps one shared vertex list and, for each batch, indices into it. Add picks the batch through
 * BatchFor, which walks back from the newest.
 */
#include "engine/canvas/drawing/batches.h"

#include <algorithm>

namespace vf {

void Batches::Add(const Brush& brush, std::span<const CanvasVertex> fan, const Area& bounds) {
    Batch& batch = BatchFor(brush, bounds);
    // The letters of a word run together, and count as one box.
    if (!batch.covered.empty() && batch.covered.back().Overlaps(bounds)) {
        batch.covered.back() = batch.covered.back().Union(bounds);
    } else {
        batch.covered.push_back(bounds);
    }

    // Taken before the vertices go in: a fan of four corners that starts at 8 gives the triangles
    // 8 9 10 and 8 10 11.
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    for (std::uint32_t i = 2; i < fan.size(); ++i)
        batch.indices.insert(batch.indices.end(), {first, first + i - 1, first + i});
    vertices_.insert(vertices_.end(), fan.begin(), fan.end());
}

void Batches::Clear() {
    vertices_.clear();
    batches_.clear();
}

Batches::Batch& Batches::BatchFor(const Brush& brush, const Area& bounds) {
    for (auto batch = batches_.rbegin(); batch != batches_.rend(); ++batch) {
        if (batch->brush == brush) return *batch;
        // A shape that joins an older batch is drawn beneath this one, so the search may not pass
        // a batch that it overlaps.
        if (std::ranges::any_of(batch->covered, [&](const Area& area) { return area.Overlaps(bounds); })) break;
    }
    return batches_.emplace_back(Batch{brush});
}

}  // namespace vf
