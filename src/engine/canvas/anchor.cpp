/*
 * Reads anchors and alignments from data. A list of numbers or a name becomes one Vec4 in
 * ReadSides; an Alignment is read as an Anchor first, so it accepts the same spellings and then
 * refuses those that span.
 */
#include "engine/canvas/anchor.h"

#include "engine/data/read.h"

namespace vf {
namespace {

struct NamedAnchor {
    std::string_view name;
    // Left, bottom, right, top, as shares of the parent; a point repeats its pair.
    Vec4 sides;
};

constexpr NamedAnchor kNamedAnchors[] = {
    {"TopLeft", {0, 1, 0, 1}},    {"Top", {0.5f, 1, 0.5f, 1}},          {"TopRight", {1, 1, 1, 1}},
    {"Left", {0, 0.5f, 0, 0.5f}}, {"Center", {0.5f, 0.5f, 0.5f, 0.5f}}, {"Right", {1, 0.5f, 1, 0.5f}},
    {"BottomLeft", {0, 0, 0, 0}}, {"Bottom", {0.5f, 0, 0.5f, 0}},       {"BottomRight", {1, 0, 1, 0}},
    {"FillTop", {0, 1, 1, 1}},    {"FillMiddle", {0, 0.5f, 1, 0.5f}},   {"FillBottom", {0, 0, 1, 0}},
    {"FillLeft", {0, 0, 0, 1}},   {"FillCenter", {0.5f, 0, 0.5f, 1}},   {"FillRight", {1, 0, 1, 1}},
    {"Fill", {0, 0, 1, 1}},
};

Vec4 ReadSides(const Value& value, Loader& loader) {
    // Two numbers are a point, so they serve as both corners.
    if (value.IsList() && value.Items().size() == 2) {
        const auto point = Read<Vec2>(value, loader);
        return {point, point};
    }
    if (value.IsList()) return Read<Vec4>(value, loader);
    const auto* named = std::ranges::find(kNamedAnchors, value.Text(), &NamedAnchor::name);
    if (named == std::end(kNamedAnchors)) value.Fail("expected a place such as Center, TopLeft or FillBottom");
    return named->sides;
}

}  // namespace

void ReadValue(const Value& value, Loader& loader, Anchor& anchor) {
    const Vec4 sides = ReadSides(value, loader);
    anchor = {{sides.x, sides.y}, {sides.z, sides.w}};
}

void ReadValue(const Value& value, Loader& loader, Alignment& alignment) {
    const auto anchor = Read<Anchor>(value, loader);
    // FillTop has corners (0, 1) and (1, 1) and fails here, while [0.5, 0, 0.5, 0] passes as
    // Bottom does.
    if (anchor.min != anchor.max) value.Fail("expected a point, not a span");
    alignment.share = anchor.min;
}

}  // namespace vf
