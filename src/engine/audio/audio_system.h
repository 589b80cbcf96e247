#pragma once

#include <vector>

#include "engine/base/object.h"
#include "engine/base/random.h"
#include "engine/scene/system.h"

namespace vf {

class AudioSource;
class Node;

/// Keeps the playing audio sources in step with the scene. They are heard if the world has an AudioDevice.
class AudioSystem : public System {
public:
    Ref<Node> listener;
    /// Silences looping sounds without stopping them.
    bool loopsMuted = false;
    /// For variations of sound, which must not disturb the draws that decide play.
    Random random;

    /// Advances the source every frame for as long as it plays.
    void Follow(AudioSource& source);
    /// Where, relative to the listener, a sound at this point is heard.
    Vec3 HeardFrom(Vec3 point, float spatial) const;

private:
    void EndFrame() override;

    std::vector<Ref<AudioSource>> playing_;
};

}  // namespace vf
