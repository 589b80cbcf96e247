#pragma once

#include "engine/scene/component.h"

namespace vf::Quillo {

enum class AudioAdFormat { Skippable, Rewarded };
enum class AudioAdResult { Finished, Skipped, Stopped, Failed, Other };

/// The outside service whose adverts play as sound while the game goes on. It lives in the scene.
class AudioAdPlugin : public Component {
    VF_TYPE(AudioAdPlugin, Component)
public:
    AudioAdFormat format = AudioAdFormat::Skippable;
    Event<double> onPlaybackStarted;  ///< With the estimated revenue in US dollars.
    Event<AudioAdResult> onPlaybackCompleted;

    virtual void RequestAndPlay() = 0;
    virtual void CheckAvailability(std::function<void(bool)> onAnswer) = 0;
};

}  // namespace vf::Quillo
