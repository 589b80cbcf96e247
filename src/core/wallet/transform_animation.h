#pragma once

#include "engine/base/curve.h"
#include "engine/data/declare.h"

namespace vf {

class UiRect;

/// A short move of a piece of interface, as curves over the times 0 to 1. Only what is switched on moves.
struct TransformAnimation {
    bool isPosition = false;
    Curve positionX;
    Curve positionY;
    bool isRotation = false;
    Curve rotationX;
    Curve rotationY;
    Curve rotationZ;
    bool isScale = false;
    Curve scaleX;
    Curve scaleY;
    Curve scaleZ;

    void Apply(UiRect& rect, float time) const;

    VF_RECORD(isPosition, positionX, positionY, isRotation, rotationX, rotationY, rotationZ, isScale, scaleX, scaleY,
              scaleZ)
};

}  // namespace vf
