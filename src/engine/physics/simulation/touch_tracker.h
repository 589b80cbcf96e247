#pragma once

#include <vector>

#include "engine/physics/contact.h"

namespace vf {

struct PartContact;

/// Turns the pairs that touch in each step into the enter, stay and exit calls of ContactListener.
class TouchTracker {
public:
    void AddContact(const PartContact& contact);
    void AddTriggerOverlap(Collider& trigger, Collider& other);
    /// Compares the pairs added since the last call with those before, and tells the listeners.
    void Announce();

private:
    enum class Phase { Enter, Stay, Exit };

    struct Touch {
        uint64_t pair = 0;
        Ref<Collider> a;
        Ref<Collider> b;
        bool isTrigger = false;
        Vec3 point;
        Vec3 normal;  ///< From b towards a.
        bool hasEntered = false;
        bool hasStayListener = false;
    };

    static uint64_t PairOf(const Collider& a, const Collider& b);
    static void Tell(Touch& touch, Phase phase);
    static void TellSide(Touch& touch, Phase phase, const Collider* own, const Collision& seen);
    static void Call(ContactListener& listener, bool isTrigger, Phase phase, const Collision& seen);

    std::vector<Touch> previous_;
    std::vector<Touch> current_;
};

}  // namespace vf
