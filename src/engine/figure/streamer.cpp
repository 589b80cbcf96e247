#include "engine/figure/streamer.h"

#include "engine/data/describe.h"

namespace vf {
namespace {

/// Metres per second. Anything faster is a teleport.
constexpr float kFastestFlight = 25;
/// How sharply a slight turn of the shoulders sends the cloth out to one side.
constexpr float kSidewaysGain = 12;
/// Radians by which the wave lags from one link to the next.
constexpr float kWaveLag = 1.35f;

}  // namespace

VF_DESCRIBE(Streamer) { VF_FIELDS(lift, drag, flutter, frequency, stiffness); }

void Streamer::Created() {
    for (Node* bone = &node(); bone; bone = bone->ChildCount() > 0 ? &bone->Child(0) : nullptr)
        links_.push_back({bone, {}});
}

void Streamer::LateStep() {
    const float seconds = Time::Delta();
    const Vec3 position = node().DrawnPosition();
    const bool hasMoved = isSettled_ && seconds > 0;
    Vec3 pull = Wind(hasMoved ? ClampLength((position - lastPosition_) / seconds, kFastestFlight) : Vec3());
    const float follow = isSettled_ ? seconds * stiffness : 1;
    lastPosition_ = position;
    isSettled_ = true;
    phase_ = Repeat(phase_ + 2 * kPi * frequency * seconds, 2 * kPi);

    Quat rotation = node().Parent()->Rotation();
    for (std::size_t i = 0; i < links_.size(); ++i) {
        Link& link = links_[i];
        pull = link.direction = Slerp(IsZero(link.direction) ? pull : link.direction, pull, follow);
        const auto index = static_cast<float>(i);
        const float wave =
            std::sin(phase_ - index * kWaveLag) * flutter * (index + 1) / static_cast<float>(links_.size());
        // Each link swings the shortest way from the one before it, so the cloth never twists.
        rotation = FromToRotation(rotation * -kForward, link.direction) * rotation;
        link.bone->Rotation(rotation * Euler(wave, wave / 2, 0));
    }
}

Vec3 Streamer::Wind(Vec3 velocity) const {
    const Vec3 behind = -node().Parent()->Forward();
    const Vec3 breeze = behind * 0.5f + Vec3(Clamp(behind.x * kSidewaysGain, -1, 1), lift, 0);
    // Never through the body, however it moves.
    const Vec3 wind = Normalized(breeze - velocity * drag);
    return Normalized(wind + behind * std::max(0.0f, 0.3f - Dot(wind, behind)));
}

}  // namespace vf
