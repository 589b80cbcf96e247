#pragma once

#include "engine/base/curve.h"
#include "engine/physics/collider.h"

namespace vf {

/// Where a coin is after a fraction of its flight: on the line from `from` to `to`, lifted by `arc`.
inline Vec3 CoinFlightPoint(Vec3 from, Vec3 to, const Curve& arc, float fraction) {
    return Lerp(from, to, fraction) + kUp * arc.Evaluate(fraction);
}

/// What lets a currency's coin lie on the ground; it is switched off for a flight. None when the coin has none.
inline Collider* CoinCollider(const Node& coin) {
    return coin.ChildCount() > 0 ? coin.Child(0).Get<Collider>() : nullptr;
}

}  // namespace vf
