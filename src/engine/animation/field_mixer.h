#pragma once

#include "engine/animation/animation_clip.h"

namespace vf {

class Node;

/// Blends samples of clips and writes them to the fields that their tracks name below one node.
/// A field gets its resting value, the one it had when first bound, for whatever weight no clip claims.
class FieldMixer {
public:
    /// For each track of a clip, the mixer's slot for its field.
    using Slots = std::vector<int>;

    /// Throws a DataError when a track's object does not exist below `root`.
    Slots Bind(const AnimationClip& clip, Node& root);
    void Add(const AnimationClip& clip, const Slots& slots, float seconds, float weight);
    /// Writes what was added since the last time.
    void Apply();

private:
    struct Slot {
        Ref<Object> object;
        const Field* field = nullptr;
        Vec4 resting;
        Vec4 sum;
        float weight = 0;
    };

    std::vector<Slot> slots_;
};

/// The node at a path from `root`, or its component of that type. Throws a DataError when there is none.
Object& FindAnimated(Node& root, const Value& path, const Type& type);

}  // namespace vf
