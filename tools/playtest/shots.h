#pragma once

#include <functional>
#include <string>

#include "harness/headless_game.h"

namespace vf::playtest {

/// Saves a numbered screenshot every `seconds` of real time while `label` names one, for looking back over a run.
/// An empty label means there is nothing worth a shot just now.
void TakeShotsAlongTheWay(HeadlessGame& game, double seconds, std::function<std::string()> label);

}  // namespace vf::playtest
