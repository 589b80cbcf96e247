/*
 * Collects the touching pairs of a step in current_ and compares them with previous_ to decide
 * which listeners hear of an enter, a stay or an exit. Contacts and trigger overlaps have to be
 * added before Announce, which sends the exits first, then the enters and stays, and finally makes
 * this step's list the previous one. Two flags on each touch travel from step to step and record
 * what has been told.
 */
#include "engine/physics/simulation/touch_tracker.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation/dynamics.h"
#include "engine/scene/guarded.h"

namespace vf {
namespace {

std::vector<ContactListener*> ListenersOf(const Collider& collider) {
    std::vector<ContactListener*> listeners = collider.node().GetAll<ContactListener>();
    const RigidBody* body = collider.Body();
    // A body on the collider's own node is skipped, or its listeners would be told twice.
    if (body && &body->node() != &collider.node()) {
        std::ranges::copy(body->node().GetAll<ContactListener>(), std::back_inserter(listeners));
    }
    return listeners;
}

bool IsInPlay(const Collider* collider) { return collider && collider->IsOn(); }

}  // namespace

uint64_t TouchTracker::PairOf(const Collider& a, const Collider& b) {
    // The smaller serial goes into the upper half, so both orders give one key: 7 with 3 and 3
    // with 7 are both 3 << 32 | 7.
    const auto [low, high] = std::minmax(a.serial_, b.serial_);
    return uint64_t{low} << 32 | high;
}

void TouchTracker::AddContact(const PartContact& contact) {
    current_.push_back({PairOf(*contact.a, *contact.b), contact.a, contact.b, false, contact.point, contact.normal});
}

void TouchTracker::AddTriggerOverlap(Collider& trigger, Collider& other) {
    current_.push_back({PairOf(trigger, other), &trigger, &other, true});
}

void TouchTracker::Announce() {
    // The search below needs sorted pairs. A stable sort also makes the first added touch of a
    // pair the one that survives.
    std::ranges::stable_sort(current_, {}, &Touch::pair);
    const auto samePair = [](const Touch& a, const Touch& b) { return a.pair == b.pair; };
    current_.erase(std::unique(current_.begin(), current_.end(), samePair), current_.end());

    for (Touch& old : previous_) {
        const auto now = std::ranges::lower_bound(current_, old.pair, {}, &Touch::pair);
        if (now != current_.end() && now->pair == old.pair) {
            now->hasEntered = old.hasEntered;
            now->hasStayListener = old.hasStayListener;
        } else if (old.hasEntered) {
            Tell(old, Phase::Exit);
        }
    }
    for (Touch& touch : current_) {
        // Enter finds out whether any listener wants stays. If none does, the pair stays silent
        // until it parts.
        if (touch.hasEntered && !touch.hasStayListener) continue;
        // An earlier listener may have taken one of the two out of play: a ball bursts on its first limb.
        if (!IsInPlay(touch.a) || !IsInPlay(touch.b)) continue;
        // The flag is set before the listeners run, and its old value picks the phase.
        Tell(touch, std::exchange(touch.hasEntered, true) ? Phase::Stay : Phase::Enter);
    }
    std::swap(previous_, current_);
    current_.clear();
}

void TouchTracker::Tell(Touch& touch, Phase phase) {
    TellSide(touch, phase, touch.a, {touch.b, touch.point, touch.normal});
    // The normal points towards `a`, so it is turned round for `b`; each side sees it pointing at
    // itself.
    TellSide(touch, phase, touch.b, {touch.a, touch.point, -touch.normal});
}

void TouchTracker::TellSide(Touch& touch, Phase phase, const Collider* own, const Collision& seen) {
    // Call dereferences the other collider for triggers, so they need it to exist. A collision is
    // told even without it.
    if (!own || !own->node().IsActive() || (touch.isTrigger && !seen.collider)) return;
    for (ContactListener* listener : ListenersOf(*own)) {
        touch.hasStayListener = touch.hasStayListener || listener->WantsStays();
        Guarded(own, [&] { Call(*listener, touch.isTrigger, phase, seen); });
    }
}

void TouchTracker::Call(ContactListener& listener, bool isTrigger, Phase phase, const Collision& seen) {
    switch (phase) {
        case Phase::Enter:
            return isTrigger ? listener.TriggerEntered(*seen.collider) : listener.CollisionEntered(seen);
        case Phase::Stay:
            return isTrigger ? listener.TriggerStayed(*seen.collider) : listener.CollisionStayed(seen);
        case Phase::Exit:
            return isTrigger ? listener.TriggerExited(*seen.collider) : listener.CollisionExited(seen);
    }
}

}  // namespace vf
