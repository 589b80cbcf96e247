/*
 * Hooks into each frame to save numbered pictures at least the given seconds apart; an empty label
 * leaves the due time alone, so the next frame tries again.
 */
#include "playtest/shots.h"

namespace vf::playtest {

void TakeShotsAlongTheWay(HeadlessGame& game, double seconds, std::function<std::string()> label) {
    game.afterFrame = [&game, seconds, label = std::move(label), count = 0, due = 0.0]() mutable {
        if (Time::RealNow() < due) return;
        const std::string name = label();
        if (name.empty()) return;
        due = Time::RealNow() + seconds;
        game.Shot(Concat(FormatPadded(++count, 4), name));
    };
}

}  // namespace vf::playtest
