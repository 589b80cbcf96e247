#pragma once

#include <any>
#include <string>
#include <string_view>

#include "engine/base/object.h"

namespace vf {

/// The one value that data can hand to an operation. So that a float event can feed an int operation,
/// every number is held as double, every text as std::string and every object as Ref<Object>.
using Argument = std::any;

template <class T>
inline constexpr bool kIsRef = false;
template <class T>
inline constexpr bool kIsRef<Ref<T>> = true;

template <class T>
concept NumberLike = (std::is_arithmetic_v<T> || std::is_enum_v<T>)&&!std::is_same_v<T, bool>;

template <class T>
auto Canonical(const T& value) {
    if constexpr (NumberLike<T>) {
        return static_cast<double>(value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(value);
    } else if constexpr (kIsRef<T>) {
        return Ref<Object>(AsObject(value.get()));
    } else if constexpr (std::is_pointer_v<T>) {
        return Ref<Object>(AsObject(value));
    } else if constexpr (std::is_polymorphic_v<T>) {
        return Ref<Object>(AsObject(&value));
    } else {
        return value;
    }
}

/// The type under which a T travels in an Argument.
template <class T>
const std::type_info& ArgumentType() {
    return typeid(decltype(Canonical(std::declval<const T&>())));
}

}  // namespace vf
