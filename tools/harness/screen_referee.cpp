#include "harness/screen_referee.h"

#include <fmt/format.h>

#include <map>
#include <optional>

#include "core/wallet/currency.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/label.h"
#include "engine/canvas/mask.h"
#include "engine/canvas/panel.h"
#include "engine/canvas/text/typography.h"
#include "engine/canvas/ui_group.h"
#include "engine/canvas/ui_rect.h"
#include "engine/render/camera.h"
#include "engine/render/gl/target.h"
#include "engine/render/snapshot.h"
#include "engine/scene/world.h"
#include "ui/floating/float_text.h"

namespace vf {
namespace {

/// Fainter than this, a thing is fading in or out and nobody reads it yet.
constexpr float kLegible = 0.5f;
/// Fainter than this, nothing shows.
constexpr float kFaint = 0.05f;
/// How much larger than a picture the mask that it is seen through may be, for the picture to count as framed.
constexpr float kFrameShare = 2;
/// The opacity from which a pixel of a figure's picture counts as the figure.
constexpr std::uint8_t kInked = 96;
/// Pixels by which two texts may touch, or a text or a button may reach past an edge, before a player sees it.
constexpr float kSlack = 2;
/// Share of a text's letters that something drawn over them may hide before it is unreadable.
constexpr float kMayHide = 0.15f;

bool IsWithin(const Area& inner, const Area& outer) {
    return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
           inner.max.x <= outer.max.x + kSlack && inner.max.y <= outer.max.y + kSlack;
}

float Surface(const Area& area) { return area.IsEmpty() ? 0 : area.Size().x * area.Size().y; }

/// Something drawn, where a player sees it.
struct Drawn {
    const Node* node = nullptr;
    Label* label = nullptr;
    Area screen;  ///< Pixels: the letters of a text, the rectangle of anything else.
    Area box;     ///< Pixels: the rectangle of a text.
    std::optional<Area> clip;
    bool scrolls = false;
    bool isFigure = false;  ///< A picture of a figure, whose `screen` is where it has ink.
    float alpha = 1;
    bool inWorld = false;
    float depth = 0;   ///< Metres from the camera, in the world.
    size_t order = 0;  ///< How many things were drawn before it.
};

/// What a node inherits from its ancestors on the way down.
struct Inherited {
    float alpha = 1;
    std::optional<Area> clip;
    bool scrolls = false;  ///< The nearest mask is a list's, whose rows may stand half out of it.
};

class Survey {
public:
    explicit Survey(const World& world) : window_{{0, 0}, world.ScreenSize()} {}

    void Walk(const Canvas& canvas) {
        inWorld_ = canvas.space == CanvasSpace::World;
        camera_ = inWorld_ ? Camera::Main() : nullptr;
        if (inWorld_ && !camera_) return;
        warp_ = Mat4(1);
        if (inWorld_ && canvas.faceCamera) {
            // Drawn square to the view about its own place, however its node is turned.
            const View view = camera_->GetView();
            const Node& root = canvas.node();
            const Quat turn = LookRotation(view.forward, view.up) * Inverse(root.DrawnRotation());
            warp_ = Compose(root.DrawnPosition() - turn * root.DrawnPosition(), turn, Vec3(1));
        }
        Walk(canvas.node(), {});
    }

    std::vector<Drawn> drawn;    ///< Bottom first, as they are drawn.
    std::vector<size_t> layers;  ///< How many things were drawn before each layer that covers the window.
    std::vector<Drawn> buttons;  ///< With the rectangle that takes the touch.

private:
    void Walk(const Node& node, Inherited from) {
        const std::optional<Area> area = ScreenArea(node, UiRect::AreaOf(node));
        if (const auto* group = node.Get<UiGroup>(); group && group->IsOn()) {
            from.alpha *= Clamp01(group->alpha) * group->tint.a;
        }
        if (const auto* mask = node.Get<Mask>(); mask && mask->IsOn() && area) {
            from.clip = from.clip ? from.clip->Intersection(*area) : *area;
            from.scrolls = node.Get<ScrollView>() != nullptr;
        }
        if (from.alpha < kFaint) return;
        for (Graphic* graphic : node.GetAll<Graphic>()) {
            if (graphic->IsOn()) See(node, *graphic, area, from);
        }
        if (const auto* button = node.Get<Button>(); button && button->IsOn() && area && !inWorld_) {
            buttons.push_back({.node = &node, .screen = *area, .clip = from.clip, .order = drawn.size()});
        }
        for (const auto& child : node.Children()) {
            if (IsShownWithParent(*child)) Walk(*child, from);
        }
    }

    void See(const Node& node, Graphic& graphic, const std::optional<Area>& area, const Inherited& from) {
        if (!area) return;
        auto* label = dynamic_cast<Label*>(&graphic);
        const auto* image = dynamic_cast<const Image*>(&graphic);
        // An image without a picture shows nothing; a panel always shows its plate.
        const bool shows = label || (image && (image->sprite || dynamic_cast<const Panel*>(image)));
        const float alpha = from.alpha * graphic.Alpha();
        // A layer over the whole window, be it a dimmer or a blocker that lets the scene show through, puts what
        // lies below it out of play.
        if (!inWorld_ && !label && (graphic.blocks || (shows && alpha > kFaint)) &&
            IsWithin(window_.Grown(-kSlack), *area)) {
            layers.push_back(drawn.size());
        }
        if (!shows || alpha < kLegible) return;
        Drawn seen{.node = &node,
                   .screen = *area,
                   .box = *area,
                   .clip = from.clip,
                   .scrolls = from.scrolls,
                   .alpha = alpha,
                   .inWorld = inWorld_,
                   .depth = inWorld_ ? camera_->WorldToScreenPoint(node.DrawnPosition()).z : 0};
        if (label) {
            const Area letters = label->LetterArea();
            const std::optional<Area> onScreen = letters.IsEmpty() ? std::nullopt : ScreenArea(node, letters);
            if (!onScreen) return;
            seen.label = label;
            seen.screen = *onScreen;
        } else if (const std::optional<Area> figure = FigureIn(node, *image, from)) {
            seen.screen = *figure;
            seen.isFigure = true;
        }
        drawn.push_back(seen);
    }

    /// Where a picture of a figure that stands free has ink on the screen.
    std::optional<Area> FigureIn(const Node& node, const Image& image, const Inherited& from) {
        const auto* picture = dynamic_cast<const Snapshot*>(image.sprite.get());
        if (!picture || image.stretch || image.slice > 0) return std::nullopt;
        const std::optional<Area> ink = InkOf(*picture);
        const Area local = FittedInto(UiRect::AreaOf(node), Vec2(picture->Size()));
        const std::optional<Area> whole = ScreenArea(node, local);
        // A picture seen through a mask of about its own size is a framed portrait, which its card may label.
        const bool isFramed = from.clip && whole && Surface(*from.clip) < kFrameShare * Surface(*whole);
        if (!ink || isFramed) return std::nullopt;
        return ScreenArea(node, {local.At(ink->min), local.At(ink->max)});
    }

    /// The share of a picture of a figure that the figure covers, read from the device once it has been drawn.
    std::optional<Area> InkOf(const Snapshot& picture) {
        if (!picture.IsMade()) return std::nullopt;
        const auto known = inks_.find(&picture);
        if (known != inks_.end()) return known->second;
        const IVec2 size = picture.Target().Size();
        const std::vector<std::uint8_t> pixels = picture.Target().AsSurface().Read();
        std::optional<Area> ink;
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                if (pixels[(static_cast<std::size_t>(y) * size.x + x) * 4 + 3] < kInked) continue;
                const Area pixel{Vec2(x, y) / Vec2(size), Vec2(x + 1, y + 1) / Vec2(size)};
                ink = ink ? ink->Union(pixel) : pixel;
            }
        }
        return inks_[&picture] = ink;
    }

    static Area FittedInto(const Area& area, Vec2 proportions) {
        const Vec2 fits = area.Size() / proportions;
        return Area::Around(area.Center(), proportions * std::min(fits.x, fits.y));
    }

    /// None when it has no size, or lies behind the camera.
    std::optional<Area> ScreenArea(const Node& node, const Area& local) const {
        if (local.IsEmpty()) return std::nullopt;
        if (!inWorld_) return local.Transformed(node.Matrix());
        std::optional<Area> around;
        for (const Vec2& corner :
             {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
            const Vec3 point = camera_->WorldToScreenPoint(Vec3(warp_ * node.DrawnMatrix() * Vec4(corner, 0, 1)));
            if (point.z <= 0) return std::nullopt;
            const Area dot{Vec2(point), Vec2(point)};
            around = around ? around->Union(dot) : dot;
        }
        return around;
    }

    Area window_;
    bool inWorld_ = false;
    const Camera* camera_ = nullptr;
    std::map<const Snapshot*, std::optional<Area>> inks_;
    Mat4 warp_{1};
};

bool IsBelow(const Node& node, const Node& ancestor) {
    for (const Node* above = &node; above; above = above->Parent()) {
        if (above == &ancestor) return true;
    }
    return false;
}

/// A digit, a point and a digit, with no K, M, B or T after them.
bool ShowsFraction(std::string_view text) {
    const size_t point = text.find('.');
    if (point == std::string_view::npos || point == 0 || point + 1 >= text.size()) return false;
    if (!std::isdigit(static_cast<unsigned char>(text[point - 1])) ||
        !std::isdigit(static_cast<unsigned char>(text[point + 1]))) {
        return false;
    }
    return text.find_first_of("KMBT", point) == std::string_view::npos;
}

class Judge {
public:
    Judge(World& world, Survey& survey, bool judgeWorldUnderScreen)
        : judgeWorldUnderScreen_(judgeWorldUnderScreen),
          world_(world),
          window_{{0, 0}, world.ScreenSize()},
          drawn_(std::move(survey.drawn)),
          buttons_(std::move(survey.buttons)),
          firstShown_(survey.layers.empty() ? 0 : survey.layers.back()) {}

    std::vector<ScreenReferee::Finding> Findings(bool isSettled) {
        std::vector<const Drawn*> texts;
        for (size_t i = firstShown_; i < drawn_.size(); ++i) {
            const Drawn& text = drawn_[i];
            if (!text.label || (text.clip && !text.clip->Overlaps(text.screen))) continue;
            texts.push_back(&text);
            if (!isSettled) continue;
            CheckLetters(text);
            CheckPlace(text);
            CheckCover(text, i);
            CheckFigures(text);
        }
        for (size_t a = 0; a < texts.size(); ++a) {
            for (size_t b = a + 1; b < texts.size(); ++b) {
                // Floating texts rise one after another from where something happened, and may pass each other.
                const int floating = int{IsFloating(*texts[a])} + int{IsFloating(*texts[b])};
                if (floating == 2 || (!isSettled && floating == 0)) continue;
                CheckOverlap(*texts[a], *texts[b]);
            }
        }
        CheckWallets();
        if (!isSettled) return std::move(findings_);
        for (const Drawn& button : buttons_) CheckButton(button);
        if (const int blanks = world_.Get<CanvasSystem>().GlyphsLeftOut(); blanks > 0) {
            findings_.push_back({"", "", Concat(blanks, " glyphs had no room among the glyph pictures")});
        }
        return std::move(findings_);
    }

private:
    void Report(const Drawn& drawn, std::string fault) {
        findings_.push_back({drawn.node->Path(), drawn.label ? drawn.label->text : "", std::move(fault)});
    }

    void CheckLetters(const Drawn& text) {
        const Font& font = Typography::Of(world_).GetFont();
        for (const RichText::Symbol& symbol : RichText::Parse(text.label->text).symbols) {
            const bool blank = symbol.code == U' ' || symbol.code == U'\n';
            if (symbol.sprite == RichText::kNone && !blank && !font.Has(symbol.code)) {
                Report(text, fmt::format("has no glyph for U+{:04X}", static_cast<uint32_t>(symbol.code)));
                return;
            }
        }
    }

    void CheckPlace(const Drawn& text) {
        if (text.inWorld) return;
        if (!window_.Overlaps(text.screen)) {
            Report(text, "lies outside the window");
        } else if (!IsWithin(text.screen, window_)) {
            Report(text, "is cut by the window");
        } else if (text.clip && !text.scrolls && !IsWithin(text.screen, *text.clip)) {
            Report(text, "is cut by its mask");
        } else if (!text.box.IsEmpty() && !IsWithin(text.screen, text.box)) {
            Report(text, "runs out of its box");
        }
    }

    void CheckCover(const Drawn& text, size_t index) {
        const float letters = Surface(text.screen);
        for (size_t i = index + 1; i < drawn_.size(); ++i) {
            const Drawn& over = drawn_[i];
            if (over.label || IsBelow(*over.node, *text.node)) continue;
            // In the world what stands nearer may hide what stands behind it.
            if (text.inWorld && (over.inWorld ? over.depth < text.depth : !judgeWorldUnderScreen_)) continue;
            const std::optional<Area> seen = over.clip ? over.clip->Intersection(over.screen) : over.screen;
            if (Surface(seen->Intersection(text.screen)) > kMayHide * letters) {
                Report(text, Concat("is covered by ", over.node->Path()));
                return;
            }
        }
    }

    /// A figure that stands free is never the ground of a text, above it or below it, unless both are parts of one
    /// button.
    void CheckFigures(const Drawn& text) {
        const float letters = Surface(text.screen);
        for (size_t i = firstShown_; i < drawn_.size(); ++i) {
            const Drawn& figure = drawn_[i];
            if (!figure.isFigure || figure.inWorld != text.inWorld || InOneButton(*figure.node, *text.node)) continue;
            if (Surface(figure.screen.Intersection(text.screen)) > kMayHide * letters) {
                Report(text, Concat("meets the figure in ", figure.node->Path()));
                return;
            }
        }
    }

    static bool InOneButton(const Node& figure, const Node& text) {
        for (const Node* above = &figure; above; above = above->Parent()) {
            if (above->Get<Button>() && IsBelow(text, *above)) return true;
        }
        return false;
    }

    void CheckOverlap(const Drawn& a, const Drawn& b) {
        const Area both = a.screen.Intersection(b.screen);
        if (both.IsEmpty() || std::min(both.Size().x, both.Size().y) <= kSlack) return;
        if (IsBelow(*a.node, *b.node) || IsBelow(*b.node, *a.node) || a.inWorld != b.inWorld) return;
        Report(b, Concat("overlaps ", a.node->Path(), " \"", a.label->text, '"'));
    }

    void CheckButton(const Drawn& button) {
        if (button.order < firstShown_) return;
        if (button.clip && !IsWithin(button.screen, *button.clip)) return;  // scrolled out of its list
        if (!IsWithin(button.screen, window_)) {
            Report(button, window_.Overlaps(button.screen) ? "reaches past the window" : "lies outside the window");
            return;
        }
        const Vec2 middle = button.screen.Center();
        const Node* reached = world_.Get<CanvasSystem>().HandlerAt(middle);
        if (reached && (IsBelow(*reached, *button.node) || IsBelow(*button.node, *reached))) return;
        const Node* top = world_.Get<CanvasSystem>().ElementAt(middle);
        // Only a button that catches taps beside a popup lies below the popup all the time.
        if (top && !IsWithin(window_.Grown(-kSlack), button.screen))
            Report(button, Concat("is covered by ", top->Path()));
    }

    void CheckWallets() {
        for (const Currency* wallet : world_.SceneRoot().GetAllInChildren<Currency>()) {
            const Label* text = wallet->currencyTextUi.get();
            if (text && text->node().IsActive() && ShowsFraction(text->text)) {
                findings_.push_back({text->node().Path(), text->text, "shows a fraction of a coin"});
            }
        }
    }

    static bool IsFloating(const Drawn& text) {
        for (const Node* above = text.node; above; above = above->Parent()) {
            if (above->Get<FloatText>()) return true;
        }
        return false;
    }

    bool judgeWorldUnderScreen_;
    World& world_;
    Area window_;
    std::vector<Drawn> drawn_;
    std::vector<Drawn> buttons_;
    size_t firstShown_ = 0;
    std::vector<ScreenReferee::Finding> findings_;
};

}  // namespace

std::string ScreenReferee::Finding::Describe() const {
    return text.empty() ? Concat(element, ' ', fault) : Concat(element, " \"", text, "\" ", fault);
}

namespace {

std::vector<ScreenReferee::Finding> Look(World& world, bool isSettled, bool judgeWorldUnderScreen) {
    Survey survey(world);
    for (Canvas* canvas : world.Get<CanvasSystem>().Canvases()) {
        canvas->LayOut();
        survey.Walk(*canvas);
    }
    return Judge(world, survey, judgeWorldUnderScreen).Findings(isSettled);
}

}  // namespace

std::vector<ScreenReferee::Finding> ScreenReferee::Inspect(World& world, bool judgeWorldUnderScreen) {
    return Look(world, true, judgeWorldUnderScreen);
}

std::vector<ScreenReferee::Finding> ScreenReferee::InspectMoving(World& world) { return Look(world, false, false); }

}  // namespace vf
