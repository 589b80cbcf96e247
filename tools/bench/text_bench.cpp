#include <map>

#include "bench/figure.h"
#include "engine/canvas/label.h"
#include "engine/canvas/text/typography.h"
#include "engine/canvas/ui_rect.h"
#include "harness/campaign.h"

namespace vf {
namespace {

constexpr int kFrames = 600;

/// What a label hands to the text layout when it is drawn.
TextFormat FormatOf(const Label& label) {
    const Area box = UiRect::AreaOf(label.node());
    return {box,
            label.size,
            label.align.share,
            label.lineSpacing,
            label.capitals,
            label.wrap,
            label.shrink && !box.IsEmpty()};
}

double SetMilliseconds(const std::vector<const Label*>& labels, World& world) {
    const Font& font = Typography::Of(world).GetFont();
    Stopwatch watch;
    for (const Label* label : labels)
        benchmark::DoNotOptimize(TextLayout::Set(RichText::Parse(label->text), font, FormatOf(*label)));
    return watch.Lap();
}

/// Ten seconds and more of fighting from level 4 on. Each frame the labels whose text or box has changed are set again,
/// as drawing them would; the figure is the slowest frame's share of that work. Beside it: the mean, and every text of
/// the fight's screen, of the menu and of the skins page set at once.
double TextInAFight(benchmark::UserCounters& counters) {
    HeadlessGame game;
    Campaign campaign(game, 1);
    campaign.SkipToLevel(4);
    campaign.pilot.StartFight();

    std::map<const Label*, std::pair<std::string, TextFormat>> last;
    double slowest = 0;
    double total = 0;
    std::vector<double> wholeScreen;
    int frames = 0;
    size_t changes = 0;
    game.afterFrame = [&] {
        std::vector<const Label*> changed;
        std::vector<const Label*> shown;
        for (const Label* label : game.world().SceneRoot().GetAllInChildren<Label>()) {
            if (!label->IsOn() || !label->node().IsActive()) continue;
            shown.push_back(label);
            auto now = std::pair(label->text, FormatOf(*label));
            const auto known = last.find(label);
            if (known == last.end() || known->second != now) changed.push_back(label);
            last[label] = std::move(now);
        }
        // The first frame sets up the whole screen, which the loading screen hides.
        const double spent = frames++ > 0 ? SetMilliseconds(changed, game.world()) : 0;
        if (frames > 1) changes += changed.size();
        slowest = std::max(slowest, spent);
        total += spent;
        wholeScreen.push_back(SetMilliseconds(shown, game.world()));
    };
    while (frames < kFrames) {
        campaign.ReachFight();
        campaign.pilot.TakeTurn();
    }
    game.afterFrame = nullptr;
    // The menu and the skins page hold the most text.
    const auto shownLabels = [&] {
        std::vector<const Label*> shown;
        for (const Label* label : game.world().SceneRoot().GetAllInChildren<Label>()) {
            if (label->IsOn() && label->node().IsActive()) shown.push_back(label);
        }
        return shown;
    };
    campaign.SkipToLevel(4);
    const double menu = SetMilliseconds(shownLabels(), game.world());
    game.Tap("SideButtons/Skins");
    game.Run(1);
    counters["text_skins_page_ms"] = std::max(SetMilliseconds(shownLabels(), game.world()), menu);
    counters["text_labels_on_skins_page"] = static_cast<double>(shownLabels().size());
    counters["text_frame_mean_ms"] = total / frames;
    counters["text_whole_fight_screen_ms"] = Median(wholeScreen);
    counters["text_changes_per_frame"] = static_cast<double>(changes) / frames;
    return slowest;
}
VF_MEASURED_FIGURE(TextInAFight, "text_frame_ms");

}  // namespace
}  // namespace vf
