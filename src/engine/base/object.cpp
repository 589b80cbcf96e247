/*
 * Tells references when an object has gone: a heap flag is created by the first GetLifetime call,
 * cleared by the destructor and freed when its last holder lets go.
 */
#include "engine/base/object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

namespace vf {

void Lifetime::Release() {
    if (--state_->holders == 0) std::default_delete<State>{}(state_);
}

Object::~Object() {
    if (lifetime_.state_) lifetime_.state_->alive = false;
}

const Lifetime& Object::GetLifetime() const {
    // A fresh State counts one holder, which is this object's own lifetime_.
    if (!lifetime_.state_) lifetime_.state_ = std::make_unique<Lifetime::State>().release();
    return lifetime_;
}

void ThrowMissingReference(const std::type_info& referenceType) {
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(referenceType.name(), nullptr, nullptr, nullptr), std::free);
    throw std::logic_error(std::string("followed an empty ") + (name ? name.get() : referenceType.name()));
}

}  // namespace vf
