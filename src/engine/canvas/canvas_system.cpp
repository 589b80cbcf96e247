/*
 * Keeps the list of switched-on canvases and puts it to three uses. EndFrame lays each one out,
 * DrawOverlay passes them sorted to a drawer made on the first draw, and ElementAt searches the
 * screen canvases from front to back for what lies under a point. Pointer events go straight to
 * the router.
 */
#include "engine/canvas/canvas_system.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/drawing/canvas_drawer.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/mask.h"
#include "engine/canvas/text/typography.h"
#include "engine/canvas/ui_group.h"
#include "engine/canvas/ui_rect.h"
#include "engine/input/pointer_input.h"
#include "engine/scene/world.h"

namespace vf {
namespace {

bool StopsTouch(const Component& component, Vec2 point) {
    if (!component.IsOn()) return false;
    // A handler answers with its own touch margin, and its result is final even if the component
    // is also a Graphic.
    if (const auto* handler = dynamic_cast<const PointerHandler*>(&component)) {
        return UiRect::Covers(component.node(), point, handler->TouchMargin());
    }
    const auto* graphic = dynamic_cast<const Graphic*>(&component);
    return graphic && graphic->blocks && UiRect::Covers(component.node(), point);
}

// A refusal shuts out the node and its whole subtree; without a mask, children can be hit outside
// their parent's rectangle.
bool LetsTouchIn(const Node& node, Vec2 point) {
    const auto* group = node.Get<UiGroup>();
    if (group && group->IsOn() && !group->touchable) return false;
    const auto* mask = node.Get<Mask>();
    return !mask || !mask->IsOn() || UiRect::Covers(node, point);
}

Node* TopmostAt(Node& node, Vec2 point) {
    if (!LetsTouchIn(node, point)) return nullptr;
    const auto& children = node.Children();
    // Later children are drawn on top, so they are asked first, and the node itself only after all
    // of them.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (Node* found = IsShownWithParent(**child) ? TopmostAt(**child, point) : nullptr) return found;
    }
    const auto stopsTouch = [point](const auto& component) { return StopsTouch(*component, point); };
    return std::ranges::any_of(node.Components(), stopsTouch) ? &node : nullptr;
}

}  // namespace

CanvasSystem::CanvasSystem(World& world) : world_(world), router_(*this) {
    world.Get<RenderScene>().overlays.push_back(this);
    world.Get<PointerInput>().onEvent.Add([this](const PointerEvent& event) { router_.Route(event); });
}

CanvasSystem::~CanvasSystem() = default;

std::vector<Canvas*> CanvasSystem::Canvases() const {
    std::vector<Canvas*> sorted = canvases_;
    std::ranges::stable_sort(sorted, {}, [](const Canvas* canvas) {
        // False sorts before true, which puts world canvases first. Equal orders keep the sequence
        // in which they were added.
        return std::pair(canvas->space == CanvasSpace::Screen, canvas->order);
    });
    return sorted;
}

Node* CanvasSystem::ElementAt(Vec2 point) const {
    std::vector<Canvas*> frontToBack = Canvases();
    std::ranges::reverse(frontToBack);
    for (Canvas* canvas : frontToBack) {
        if (canvas->space != CanvasSpace::Screen) break;
        // Laid out now, so that the search sees changes made since the last frame ended.
        canvas->LayOut();
        if (Node* found = TopmostAt(canvas->node(), point)) return found;
    }
    return nullptr;
}

Node* CanvasSystem::HandlerAt(Vec2 point) const {
    Node* node = ElementAt(point);
    while (node && ActiveHandlersOf(*node).empty()) node = node->Parent();
    return node;
}

int CanvasSystem::GlyphsLeftOut() const { return drawer_ ? drawer_->Glyphs().LeftOut() : 0; }

void CanvasSystem::EndFrame() {
    for (Canvas* canvas : canvases_) canvas->LayOut();
}

void CanvasSystem::DrawOverlay(DrawContext& context) {
    if (!drawer_) drawer_ = std::make_unique<CanvasDrawer>(Typography::Of(world_).GetFont());
    drawer_->Draw(Canvases(), context);
}

}  // namespace vf
