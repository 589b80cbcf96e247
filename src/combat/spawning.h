#pragma once

#include "engine/base/math.h"

namespace vf {

class Node;

/// Where projectiles and their effects go: the scene's container for them, or the top of a scene that has none.
Node* SpawnParent();

/// Has the scene show an effect. Does nothing without an effect or outside a game scene.
void SpawnEffect(const Node* effect, Vec3 position, Vec3 direction, bool isPooled = false);
void SpawnScaledEffect(const Node* effect, Vec3 position, Vec3 direction, float scale);

}  // namespace vf
