#pragma once

#include <cstddef>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace vf {

class Type;

/// A shared flag that outlives an object, so that references can tell when it has gone.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime& other) : state_(other.state_) {
        if (state_) ++state_->holders;
    }
    Lifetime(Lifetime&& other) noexcept : state_(std::exchange(other.state_, nullptr)) {}
    Lifetime& operator=(Lifetime other) noexcept {
        std::swap(state_, other.state_);
        return *this;
    }
    ~Lifetime() {
        if (state_) Release();
    }

    bool IsAlive() const { return state_ && state_->alive; }

private:
    friend class Object;

    // Counted by hand: references are copied all the time and only ever on the main thread.
    struct State {
        unsigned holders = 1;
        bool alive = true;
    };

    void Release();

    State* state_ = nullptr;
};

/// Anything that data can describe and a Ref can point at: nodes, components and assets.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    virtual const Type& GetType() const = 0;
    const Lifetime& GetLifetime() const;

    /// While an object tree is being instantiated: this object's counterpart in the new tree.
    Object* CopyInProgress() const { return copy_; }

private:
    friend class TreeCopier;

    mutable Lifetime lifetime_;
    mutable Object* copy_ = nullptr;
};

/// The object behind a pointer to one of its classes or interfaces.
template <class T>
Object* AsObject(T* pointer) {
    auto* plain = const_cast<std::remove_const_t<T>*>(pointer);
    if constexpr (std::is_base_of_v<Object, T>) {
        return plain;
    } else {
        return dynamic_cast<Object*>(plain);
    }
}

[[noreturn]] void ThrowMissingReference(const std::type_info& referenceType);

/// A reference that reads as none once its object is destroyed. T may be incomplete, or an interface.
/// Following a reference to nothing throws; the frame loop logs that as an error and goes on.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U* object) : pointer_(object) {
        if (object) lifetime_ = AsObject(object)->GetLifetime();
    }

    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return lifetime_.IsAlive() ? pointer_ : nullptr; }
    operator T*() const { return get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!lifetime_.IsAlive()) ThrowMissingReference(typeid(Ref));
        return pointer_;
    }

private:
    T* pointer_ = nullptr;
    Lifetime lifetime_;
};

}  // namespace vf
