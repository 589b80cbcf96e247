#pragma once

#include "engine/scene/component.h"

namespace vf {

/// What the probes of a world have seen, in order.
struct Trace {
    std::string text;

    std::string Take() { return std::exchange(text, {}); }
};

/// A component that writes down everything that happens to it.
class Probe : public Component {
    VF_TYPE(Probe, Component)
public:
    enum class Mood { Calm, Angry };

    struct Slot {
        int count = 0;
        Ref<Node> holder;
        VF_RECORD(count, holder)
    };

    float speed = 0;
    Mood mood = Mood::Calm;
    Ref<Probe> other;
    Ref<Node> target;
    std::vector<Slot> slots;
    Event<float> onValue;

    void Note(const std::string& what) const;
    void Ping() { Note("ping"); }
    void Take() { Note("nothing"); }
    void Take(int number) { Note(ToText(number)); }
    void Aim(Node* at) { target = at; }

private:
    void Created() override { Note("created"); }
    void SwitchedOn() override { Note("on"); }
    void Started() override { Note("started"); }
    void SwitchedOff() override { Note("off"); }
    void Destroyed() override { Note("destroyed"); }
};

VF_ENUM(Probe::Mood, Calm, Angry)

}  // namespace vf
