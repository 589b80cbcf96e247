#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/component.h"

namespace vf {

/// Drops the destroyed entries from the list and answers whether the rest holds this object.
template <class T>
bool SweepAndFind(const T* wanted, std::vector<Ref<T>>& list) {
    std::erase(list, nullptr);
    return std::ranges::find(list, wanted, &Ref<T>::get) != list.end();
}

}  // namespace vf
