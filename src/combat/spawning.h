#pragma once

#include <string>

#include "engine/base/math.h"

namespace vf {

class FloatText3D;
class Node;

/// Where projectiles and their effects go: the scene's container for them, or the top of a scene that has none.
Node* SpawnParent();

/// Has the scene show an effect. Does nothing without an effect or outside a game scene.
void SpawnEffect(const Node* effect, Vec3 position, Vec3 direction, bool isPooled = false);
void SpawnScaledEffect(const Node* effect, Vec3 position, Vec3 direction, float scale);
/// Calls out a critical hit. Does nothing without a template.
void SpawnCriticalText(const FloatText3D* original, Vec3 position, const std::string& text);

}  // namespace vf
