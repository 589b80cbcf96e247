#pragma once

#include "engine/base/math.h"
#include "engine/data/declare.h"

namespace vf::Vantor {

enum class TypeControl { Tap, Hold, Swipe };
VF_ENUM(TypeControl, Tap, Hold, Swipe)

/// The gestures that an action can answer. The caller asks `isActive...` first and begins only on a yes.
struct Control {
    /// A finger goes down, moves and lifts. The AI plays its weapons through the same calls.
    class IHold {
    public:
        virtual ~IHold() = default;
        virtual bool isActiveHold(Vec2 input) = 0;
        virtual void ActiveHold(Vec2 input) = 0;
        virtual void DragHold(Vec2 input) = 0;
        virtual void DeactiveHold(Vec2 input) = 0;
    };

    class ITap {
    public:
        virtual ~ITap() = default;
        virtual bool isActiveTap(Vec2 input) = 0;
        virtual void ActiveTap(Vec2 input) = 0;
    };

    class ISwipe {
    public:
        virtual ~ISwipe() = default;
        virtual bool isActiveSwipe(Vec2 start, Vec2 end) = 0;
        virtual void ActiveSwipe(Vec2 start, Vec2 end) = 0;
    };
};

}  // namespace vf::Vantor
