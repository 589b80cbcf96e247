/*
 * Scrolls numbered circles to the left as a level advances. Level lays them out and resets the
 * progress; progress then moves them by the change since the last value, and a circle that leaves
 * on the left returns on the right with a higher number. A whole level moves the strip by
 * offsetMove, which brings the next circle to the middle.
 */
#include "ui/progress/wave_progress.h"

#include "core/text/convert_format.h"
#include "engine/animation/animator.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_rect.h"
#include "engine/data/describe.h"
#include "ui/progress/wave_progress_level_unit.h"

namespace vf {
namespace {

// Must equal the size of levelUnits, since a returning circle adds it to its number.
constexpr int kCircleCount = 3;
/// In circle spacings from the middle: where a circle leaves on the left and comes back on the right.
constexpr float kWrapAt = 1.5f;
constexpr float kShortestTrack = 10;
constexpr int kAverageDecimals = 2;

}  // namespace

VF_DESCRIBE(WaveProgress) {
    VF_FIELDS(anim, levelUnits, progressRt, averageAttackTextUI, averageHealthTextUI, bossPeriod, offsetMove);
    VF_OPERATIONS(Level);
    type.Operation<float>("progress", [](WaveProgress& strip, float value) { strip.progress(value); });
    type.Operation<bool>("isActivePanel", [](WaveProgress& strip, bool isActive) { strip.isActivePanel(isActive); });
}

bool WaveProgress::isActivePanel() const { return anim->GetBool("isActive"); }

void WaveProgress::isActivePanel(bool isActive) { anim->SetBool("isActive", isActive); }

void WaveProgress::progress(float value) {
    // 0 is a restart and moves nothing. Otherwise, going from 0.25 to 0.5 with an offsetMove of
    // 100 scrolls 25.
    const float previous = value > 0 ? progress_ : 0;
    progress_ = value;
    const float distance = std::abs(value - previous) * offsetMove;
    for (const auto& unit : levelUnits) Scroll(*unit, distance);
    if (progressRt->Width() < offsetMove) progressRt->Width(progressRt->Width() + distance);
}

void WaveProgress::Level(int level) {
    // With an offsetMove of 100, level 7 shows 6, 7 and 8 at -100, 0 and 100; level 1 has none
    // before it and shows 1, 2 and 3 from the middle on.
    int id = level == 1 ? 1 : level - 1;
    for (const auto& unit : levelUnits) {
        Number(*unit, id, id <= level);
        unit->scale(id == level ? 1 : 0);
        unit->X(offsetMove * static_cast<float>(id - level));
        ++id;
    }
    progressRt->Width(level == 1 ? kShortestTrack : offsetMove);
    progress_ = 0;
}

void WaveProgress::SetAverageInfos(double attack, double health) {
    averageAttackTextUI->text = ConvertFormat::Number(attack, kAverageDecimals);
    averageHealthTextUI->text = ConvertFormat::Number(health, kAverageDecimals);
}

void WaveProgress::Validate(const Value& source) const {
    // Number takes a remainder by it, which zero would make undefined.
    if (bossPeriod <= 0) source.Fail("bossPeriod must be positive");
}

void WaveProgress::Number(WaveProgressLevelUnit& unit, int id, bool isDone) const {
    unit.id(id);
    unit.isBoss(id % bossPeriod == 0);
    unit.isDone(isDone);
}

void WaveProgress::Scroll(WaveProgressLevelUnit& unit, float distance) const {
    float x = unit.X() - distance;
    // On level 7, circle 6 starts at -100, reaches -150 halfway and returns at 150 as 9.
    if (x <= -kWrapAt * offsetMove) {
        x = kWrapAt * offsetMove;
        Number(unit, unit.id() + kCircleCount, false);
    }
    unit.X(x);
    unit.scale(1 - std::abs(x) / offsetMove);
}

}  // namespace vf
