#pragma once

#include <map>
#include <optional>
#include <set>

#include "harness/headless_game.h"

namespace vf {

class Level;
class MeshRenderer;
class MobParameter;
class Node;

/// Where the player's eye finds an enemy of the level being fought, in pixels from the bottom left: its chest, when
/// that is in the view, or else the middle of the marker that points at it. None when the screen shows neither.
std::optional<Vec2> WhereShown(const MobParameter& enemy);

/// Watches every frame of a fight in the main mode as the player sees it, and calls what a player would notice:
/// - their fighter's head or chest near the edge of the view, or out of it, while the camera follows the fighter;
/// - scenery between the camera and that head or chest;
/// - a living enemy that is neither in the view nor marked at the screen's edge;
/// - a marker that overlaps the coin counter, the bars, the level's enemy tiles or a button.
/// A picture that lasts only a moment is not a foul: it must hold for kBlink.
class FightReferee {
public:
    /// Real seconds of the same fault in a row that make a foul.
    static constexpr float kBlink = 0.2f;

    explicit FightReferee(const HeadlessGame& game) : game_(game) {}

    /// Call it after every frame. Throws a PlayFailure.
    void Watch();

private:
    struct Fault {
        std::string what;
        int frames = 0;
    };

    void CheckHero();
    void CheckEnemies();
    void CheckMarkers();
    /// Counts the frames of a fault, and calls it once it has lasted.
    void Note(std::string_view kind, std::string what);

    const HeadlessGame& game_;
    std::map<std::string, Fault, std::less<>> faults_;
    std::set<std::string, std::less<>> seen_;
    int followedFrames_ = 0;
    Ref<Level> sceneryOf_;
    std::vector<Ref<MeshRenderer>> scenery_;
};

/// Has the referee watch every frame from now on, after whatever watched them before.
void WatchFights(HeadlessGame& game, FightReferee& referee);

}  // namespace vf
