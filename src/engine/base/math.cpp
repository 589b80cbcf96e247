/*
 * Supplies the scalar, vector and rotation helpers that motion and aiming build on. Many cases
 * where a direction has no length or two directions line up get a defined answer, so callers need
 * not test for them. Angles go in and come out in degrees, and the rotation functions lean on
 * Angle, AngleAxis and FromToRotation.
 */
#include "engine/base/math.h"

#include <limits>

namespace vf {
namespace {

Vec3 AnyPerpendicular(Vec3 direction) {
    // Near the vertical, a cross product with up would shrink towards zero, so right takes its
    // place.
    return Normalized(Cross(std::abs(direction.y) < 0.99f ? kUp : kRight, direction));
}

}  // namespace

int RoundToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Clamping does not catch NaN, and converting it to an integer is undefined.
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

float Repeat(float value, float length) {
    if (length <= 0) return 0;
    // Rounding down makes negatives wrap upwards: -30 in 360 gives 330.
    const float wrapped = value - std::floor(value / length) * length;
    // A tiny negative value can round up to `length` itself, which is outside the range.
    return wrapped < length ? wrapped : 0;
}

// The shorter way round, above -180 and up to 180: from 350 to 10 is 20, and back is -20.
float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation; the sign picks the nearer one, or the
    // blend would take the long way.
    return glm::normalize(from * (1 - t) + to * (t * Sign(glm::dot(from, to))));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

// Turns the direction and blends the length separately. A zero vector has no direction, so it
// blends straight.
Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    if (IsZero(from) || IsZero(to)) return Lerp(from, to, t);
    return Slerp(kNoRotation, FromToRotation(from, to), t) * Normalized(from) * Lerp(Length(from), Length(to), t);
}

float InverseLerp(float from, float to, float value) { return from == to ? 0 : Clamp01((value - from) / (to - from)); }

float SmoothStep(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return Distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // For 90 degrees and a limit of 30, t is a third. An angle of 0 returns early, before the
    // division.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Vec2 ClampLength(Vec2 v, float maxLength) { return Length(v) > maxLength ? Normalized(v) * maxLength : v; }

Vec3 ClampLength(Vec3 v, float maxLength) { return Length(v) > maxLength ? Normalized(v) * maxLength : v; }

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    normal = Normalized(normal);
    return v - normal * Dot(v, normal);
}

bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

float Angle(Vec3 from, Vec3 to) {
    if (IsZero(from) || IsZero(to)) return 0;
    // Stays accurate near 0 and 180 degrees, where an arccosine loses precision, and needs no unit
    // vectors.
    return std::atan2(Length(Cross(from, to)), Dot(from, to)) * kRadToDeg;
}

float Angle(Quat from, Quat to) {
    const Quat turn = Inverse(from) * to;
    // The quaternion holds half the angle. The absolute value takes the shorter turn, so 350
    // degrees measure as 10.
    return 2 * std::atan2(Length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)) * kRadToDeg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) { return Angle(from, to) * Sign(Dot(axis, Cross(from, to))); }

float SignedAngle(Vec2 from, Vec2 to) { return SignedAngle(Vec3{from, 0}, Vec3{to, 0}, kForward); }

Quat Euler(Vec3 degrees) {
    const Vec3 half = degrees * (kDegToRad / 2);
    // Applied from right to left: roll about z, then pitch about x, then yaw about y. EulerAngles
    // relies on this order.
    return Quat{std::cos(half.y), 0, std::sin(half.y), 0} * Quat{std::cos(half.x), std::sin(half.x), 0, 0} *
           Quat{std::cos(half.z), 0, 0, std::sin(half.z)};
}

Vec3 EulerAngles(Quat rotation) {
    const Vec3 right = rotation * kRight;
    const Vec3 up = rotation * kUp;
    const Vec3 forward = rotation * kForward;
    // The cosine of the pitch, near 0 when looking straight up or down.
    const float level = std::hypot(forward.x, forward.z);
    Vec3 radians{std::atan2(-forward.y, level), std::atan2(forward.x, forward.z), std::atan2(right.y, up.y)};
    // Looking straight up or down, yaw and roll turn about the same axis; yaw takes it all.
    if (level < 1e-4f) radians = {radians.x, std::atan2(-right.z, right.x), 0};
    const Vec3 degrees = radians * kRadToDeg;
    return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return IsZero(axis) ? kNoRotation : glm::angleAxis(degrees * kDegToRad, Normalized(axis));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    if (IsZero(forward)) return kNoRotation;
    forward = Normalized(forward);
    const Vec3 right = Normalized(Cross(Normalized(up), forward));
    // Forward along `up` leaves no sideways axis, so the roll is whatever the shortest turn gives.
    if (IsZero(right)) return FromToRotation(kForward, forward);
    return glm::normalize(glm::quat_cast(glm::mat3{right, Cross(forward, right), forward}));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    const Vec3 axis = Cross(from, Normalized(to));
    // Parallel directions have no cross product. For opposite ones any perpendicular serves as the
    // axis of the half turn.
    return AngleAxis(Angle(from, to), IsZero(axis) ? AnyPerpendicular(from) : axis);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scales each rotated axis, so a point is scaled first, then turned, then moved.
    return {Vec4{axes[0] * scale.x, 0}, Vec4{axes[1] * scale.y, 0}, Vec4{axes[2] * scale.z, 0}, Vec4{position, 1}};
}

}  // namespace vf
