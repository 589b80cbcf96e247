#pragma once

#include "engine/base/object.h"

namespace vf {

class Value;

/// What a reference field will accept.
struct Wanted {
    bool (*matches)(Object*) = nullptr;
    const Type* type = nullptr;  ///< None for an interface.

    template <class T>
    static Wanted Of() {
        Wanted wanted{[](Object* object) { return dynamic_cast<T*>(object) != nullptr; }};
        if constexpr (requires { T::StaticType(); }) wanted.type = &T::StaticType();
        return wanted;
    }

    /// The object itself, a component of it if it is a node, or its node if it is a component; else none.
    Object* Pick(Object* object) const;
};

/// The context in which values are read. It knows what a reference written there points at.
class Loader {
public:
    virtual ~Loader() = default;

    /// None for an absent value. Throws a DataError when the reference leads nowhere or to the wrong type.
    virtual Object* Resolve(const Value& reference, const Wanted& wanted) = 0;
};

}  // namespace vf
