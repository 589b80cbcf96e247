/*
 * Computes a stat's value straight from the level, without stepping through the levels between;
 * level 1 counts as no upgrades and gives the start value.
 */
#include "core/stats/formulas/idle_parameter.h"

#include "core/stats/describe_leveled_stat.h"

namespace vf {
namespace {

float UpgradesTo(int level) { return static_cast<float>(level) - 1; }

}  // namespace

VF_DESCRIBE(IdleParameter) { DescribeLeveledStat(type); }

VF_DESCRIBE(SumIdleParameter) { VF_FIELDS(addKof); }

float SumIdleParameter::Formula(float start, int level) const { return start + addKof * UpgradesTo(level); }

VF_DESCRIBE(GeometricIdleParameter) { VF_FIELDS(kof); }

VF_DESCRIBE(LerpIdleParameter) {}

float LerpIdleParameter::Formula(float start, int level) const {
    // From 10 to a maxValue of 50 at maxLevel 5, level 3 is 2/4 of the way: 30.
    return Lerp(start, static_cast<float>(maxValue), UpgradesTo(level) / UpgradesTo(maxLevel));
}

VF_DESCRIBE(Function0IdleParameter) { VF_FIELDS(add, kof); }

float Function0IdleParameter::Formula(float start, int level) const {
    const float upgrades = std::max(UpgradesTo(level), 0.0f);
    // Sums the growing steps: start 10, add 2, kof 1 at level 4 gives 10 + 6 + 3 = 19.
    return start + upgrades * add + kof * upgrades * (upgrades - 1) / 2;
}

VF_DESCRIBE(PowIdleParameter) { VF_FIELDS(pow); }

float PowIdleParameter::Formula(float start, int level) const {
    // With start 2 and pow 2, level 3 gives 2 to the 4th, 16.
    return std::pow(start, std::pow(pow, std::max(UpgradesTo(level), 0.0f)));
}

}  // namespace vf
