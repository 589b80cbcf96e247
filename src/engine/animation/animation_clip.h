#pragma once

#include "engine/base/curve.h"
#include "engine/data/asset.h"
#include "engine/scene/operation_call.h"

namespace vf {

/// Drives declared fields over time and calls operations at set moments. See docs/data/animation.md.
class AnimationClip : public Asset {
    VF_TYPE(AnimationClip, Asset)
public:
    enum class Ease { Smooth, Linear, Step };

    /// One field of one object below the Animator.
    struct Track {
        Value target;  ///< The node's path, kept as written for error messages.
        const Type* type = nullptr;
        const Field* field = nullptr;
        std::array<Curve, 4> channels;

        Vec4 Sample(float seconds) const;
    };

    struct TimedCall {
        float seconds = 0;
        Value source;
        CallText call;
    };

    std::string name;  ///< What an override replaces it by; the file's name unless data says otherwise.
    float length = 0;  ///< Seconds; up to the last key or event unless data says otherwise.
    bool loop = false;
    Ease ease = Ease::Smooth;

    const std::vector<Track>& Tracks() const { return tracks_; }
    /// In order of time.
    const std::vector<TimedCall>& Events() const { return events_; }

protected:
    void Load(const Value& source, Loader& loader) override;

private:
    void ReadTracks(const Value& tracks, Loader& loader);
    void ReadPoses(const Value& poses, Loader& loader);
    void ReadEvents(const Value& events);
    Track& TrackFor(const Value& where, std::string_view object, std::string_view fieldName);
    float LastMoment() const;
    void Shape(Curve& curve) const;

    std::vector<Track> tracks_;
    std::vector<TimedCall> events_;
};

VF_ENUM(AnimationClip::Ease, Smooth, Linear, Step)

}  // namespace vf
