/*
 * Blends clips by summing weighted samples per field. Bind gives each track a slot, and tracks
 * that drive the same field of the same object share one, whichever clip they are in. Add pairs
 * slots with tracks by index, so it needs the very slots that Bind returned for that clip; Apply
 * then writes and clears the sums.
 */
#include "engine/animation/field_mixer.h"

#include "engine/scene/component.h"

namespace vf {
namespace {

Vec4 RestingValue(const Object& object, const Field& field) {
    Vec4 value = field.GetChannels(object);
    // A node reads -10 degrees back as 350, and a blend from there would turn the long way round.
    if (&field == Node::StaticType().FindField("rotation")) {
        for (int i = 0; i < 3; ++i) value[i] = DeltaAngle(0, value[i]);
    }
    return value;
}

}  // namespace

Object& FindAnimated(Node& root, const Value& path, const Type& type) {
    Node* node = root.Find(path.Text());
    // A missing node leaves a null object too, so both failures end in the one error below.
    Object* object = !node || &type == &Node::StaticType() ? static_cast<Object*>(node) : node->Get(type);
    if (!object) path.Fail(Concat("there is no ", type.Name(), " at '", path.Text(), "' from ", root.Path()));
    return *object;
}

FieldMixer::Slots FieldMixer::Bind(const AnimationClip& clip, Node& root) {
    Slots bound;
    for (const AnimationClip::Track& track : clip.Tracks()) {
        Object& object = FindAnimated(root, track.target, *track.type);
        const auto slot = std::ranges::find_if(
            slots_, [&](const Slot& known) { return known.object == &object && known.field == track.field; });
        // If none was found, this is the current size, which is the index that the new slot is
        // about to get.
        bound.push_back(static_cast<int>(slot - slots_.begin()));
        if (slot == slots_.end()) slots_.push_back({&object, track.field, RestingValue(object, *track.field)});
    }
    return bound;
}

void FieldMixer::Add(const AnimationClip& clip, const Slots& slots, float seconds, float weight) {
    for (size_t i = 0; i < slots.size(); ++i) {
        slots_[slots[i]].sum += clip.Tracks()[i].Sample(seconds) * weight;
        slots_[slots[i]].weight += weight;
    }
}

void FieldMixer::Apply() {
    for (Slot& slot : slots_) {
        // A sample of 12 at weight 0.25 over a resting value of 8 gives 3 + 8 * 0.75 = 9. A slot
        // to which nothing was added goes back to its resting value.
        const Vec4 value = std::exchange(slot.sum, {}) + slot.resting * (1 - std::exchange(slot.weight, 0));
        if (slot.object) slot.field->SetChannels(*slot.object, value);
    }
}

}  // namespace vf
