#pragma once

#include "harness/headless_game.h"

namespace vf {

class SceneController;

/// Watches a game frame by frame for what no way of playing may bring about: a level that moves on without a win,
/// a win that is paid twice or not at all, a fighter outside the arena, and a figure that is no number.
class Referee {
public:
    explicit Referee(const HeadlessGame& game) : game_(game) {}

    /// Call it after every frame. Throws a PlayFailure.
    void Watch();

private:
    void EnterScene(SceneController& scene);
    void CountWins();
    void CheckProgress();
    void CheckWalls() const;
    void CheckFigures() const;

    const HeadlessGame& game_;
    Ref<SceneController> scene_;
    int level_ = 0;
    bool wasFighting_ = false;
    bool mayAdvance_ = false;
    int paymentsDue_ = 0;
};

}  // namespace vf
