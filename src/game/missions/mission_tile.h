#pragma once

#include "engine/scene/component.h"

namespace vf {

class Image;
class Texture;

/// What the tiles of the mission panel share: a picture, and an ear for events of enemies that may be gone long
/// before the tile is.
class MissionTile : public Component {
    VF_TYPE(MissionTile, Component)
public:
    Ref<Image> iconIm;

    void SetIcon(Texture* icon);
    void UnfollowHandlers() { ++unfollowCount_; }
    void Destroy();

protected:
    /// Calls a method whenever `event`, if there is one, fires before the next UnfollowHandlers.
    template <class Tile, class... Args>
    void Follow(Event<Args...>* event, void (Tile::*method)(Args...)) {
        if (!event) return;
        event->Add(this, [this, method, count = unfollowCount_](Args... args) {
            if (count == unfollowCount_) (static_cast<Tile*>(this)->*method)(args...);
        });
    }

private:
    int unfollowCount_ = 0;
};

}  // namespace vf
