#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/data/argument.h"
#include "engine/data/declare.h"

namespace vf {

/// The half of Event that does not depend on its arguments.
class EventBase {
public:
    EventBase();
    EventBase(const EventBase&);
    EventBase& operator=(const EventBase&);
    ~EventBase();

    /// Removes the listeners added in code. Those bound in data stay.
    void RemoveAll();
    /// Removes every listener that `owner` added.
    void RemoveAllOf(const Object* owner);
    /// The live listeners added in code.
    size_t ListenerCount() const;
    bool HasBindings() const { return !bindings_.empty(); }
    /// The listeners of all events together; for finding leaks.
    static size_t TotalListenerCount();

    /// `argumentType` is what the event passes on to the operations it is bound to, if anything.
    void ReadBindings(const Value& value, Loader& loader, const std::type_info* argumentType);
    void RedirectReferences();

protected:
    using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;
    using Callback = std::function<void(const void* arguments)>;

    void AddListener(Object* owner, const MethodKey& key, Callback callback);
    void RemoveListener(const Object* owner, const MethodKey& key);
    void Fire(const Argument& forBindings, const void* forListeners) const;

private:
    struct Binding;
    struct Listener;

    template <class Predicate>
    void RemoveIf(Predicate predicate);

    std::vector<Binding> bindings_;
    std::vector<std::shared_ptr<Listener>> listeners_;
};

/// A list of things to call: first the operations bound in data, then the listeners added in code.
/// A listener added while it fires waits for the next time; one removed while it fires is not called.
/// A listener goes when its owner is destroyed.
template <class... Args>
class Event : public EventBase {
public:
    /// `listener` is a method of `owner` or a lambda, and may ignore the arguments.
    template <class Owner, class Listener>
    void Add(Owner* owner, Listener listener) {
        AddListener(AsObject(owner), KeyOf(listener), [owner, listener](const void* arguments) mutable {
            if constexpr (std::is_member_function_pointer_v<Listener>) {
                Call(std::bind_front(listener, owner), arguments);
            } else {
                (void)owner;
                Call(listener, arguments);
            }
        });
    }

    /// A listener with no owner, which stays until RemoveAll.
    template <class Listener>
    void Add(Listener listener) {
        Add(static_cast<Object*>(nullptr), std::move(listener));
    }

    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        RemoveListener(AsObject(owner), KeyOf(method));
    }

    void Invoke(Args... args) const {
        const Arguments arguments{args...};
        if constexpr (sizeof...(Args) == 1) {
            Fire(HasBindings() ? Argument(Canonical(args...)) : Argument(), &arguments);
        } else {
            Fire({}, &arguments);
        }
    }

private:
    using Arguments = std::tuple<Args&...>;

    template <class Listener>
    static MethodKey KeyOf([[maybe_unused]] const Listener& listener) {
        MethodKey key{};
        if constexpr (std::is_member_function_pointer_v<Listener>) std::memcpy(key.data(), &listener, sizeof listener);
        return key;
    }

    template <class Listener>
    static void Call(Listener&& listener, [[maybe_unused]] const void* arguments) {
        if constexpr (std::is_invocable_v<Listener&, Args&...>) {
            std::apply(listener, *static_cast<const Arguments*>(arguments));
        } else {
            listener();
        }
    }
};

template <class... Args>
void ReadValue(const Value& value, Loader& loader, Event<Args...>& event) {
    if constexpr (sizeof...(Args) == 1) {
        event.ReadBindings(value, loader, &ArgumentType<std::remove_cvref_t<Args>...>());
    } else {
        event.ReadBindings(value, loader, nullptr);
    }
}

}  // namespace vf
