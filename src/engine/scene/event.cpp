/*
 * Keeps what an event calls and calls it: bindings, read from text in data, and listeners added in
 * code. Removing a listener marks it as well as dropping it, while a firing under way walks its
 * own copy of the list and skips the marked ones, so a callback may add or remove listeners of the
 * very event that is calling it. Copies of an event share their listeners until RedirectReferences
 * clears the list.
 */
#include "engine/scene/event.h"

#include "engine/data/read.h"
#include "engine/data/type.h"
#include "engine/scene/guarded.h"
#include "engine/scene/operation_call.h"
#include "engine/scene/world.h"

namespace vf {
namespace {

constexpr std::string_view kSceneTarget = "scene";
constexpr std::string_view kEveryTarget = "every";

// Counts listener objects and not list entries, so one that several copies of an event share
// counts once. One whose owner is gone counts until it is swept out.
size_t totalListeners = 0;

}  // namespace

/// "target:Type.Operation" or "target:Type.Operation(argument)" in data.
struct EventBase::Binding {
    Ref<Object> target;
    const Type* sceneType = nullptr;  ///< Set when the target is whichever component of this type the scene has.
    bool isEvery = false;             ///< Then it is every active one.
    OperationCall call;

    static Binding Read(const Value& value, Loader& loader, const std::type_info* argumentType) {
        const CallText text = CallText::Read(value);
        const size_t dot = text.callee.rfind('.');
        const size_t colon = text.callee.rfind(':');
        // The last colon and the last dot split the text. In "scene:Hinge.Open" they stand at 5
        // and 11, which gives the target "scene", the type "Hinge" and the operation "Open".
        if (colon == std::string::npos || dot == std::string::npos || dot < colon) {
            value.Fail(Concat("'", text.callee, "' is not of the form target:Type.Operation"));
        }
        Binding binding;
        const std::string_view target = std::string_view(text.callee).substr(0, colon);
        if (target == kSceneTarget || target == kEveryTarget) {
            binding.isEvery = target == kEveryTarget;
            binding.sceneType = Type::Find(text.callee.substr(colon + 1, dot - colon - 1));
            if (!binding.sceneType) value.Fail(Concat("unknown type in '", text.callee, "'"));
        } else {
            // The type stays in the reference: for "door:Hinge.Open" the loader is asked for
            // "door:Hinge".
            binding.target = loader.Resolve(value.WithText(text.callee.substr(0, dot)), Wanted::Of<Object>());
        }
        const Type& type = binding.sceneType ? *binding.sceneType : binding.target->GetType();
        binding.call =
            OperationCall::Find(type, value.WithText(text.callee.substr(dot + 1)), text.argument, loader, argumentType);
        return binding;
    }

    void Fire(const Argument& argument) const {
        if (isEvery) {
            for (const Ref<Component> each : World::Current().FindAll(*sceneType)) {
                // An operation may destroy a component further along the list, whose reference is
                // then empty.
                if (each) Guarded(each.get(), [&] { call.Run(*each, argument); });
            }
            return;
        }
        // The scene is searched at each firing, so the component need not exist when the data is
        // read. If there is none, nothing is called.
        Object* object = sceneType ? World::Current().FindFirst(*sceneType) : target.get();
        if (object) Guarded(object, [&] { call.Run(*object, argument); });
    }
};

struct EventBase::Listener {
    Listener(Object* object, const MethodKey& method, Callback call)
        : owner(object), hasOwner(object != nullptr), key(method), callback(std::move(call)) {
        ++totalListeners;
    }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener() { --totalListeners; }

    // An empty reference alone could mean either that there never was an owner or that it has been
    // destroyed; hasOwner tells these apart.
    bool IsLive() const { return !removed && (!hasOwner || owner); }

    Ref<Object> owner;
    bool hasOwner;
    bool removed = false;
    MethodKey key;
    Callback callback;
};

EventBase::EventBase() = default;
EventBase::EventBase(const EventBase&) = default;
EventBase& EventBase::operator=(const EventBase&) = default;
EventBase::~EventBase() = default;

template <class Predicate>
void EventBase::RemoveIf(Predicate predicate) {
    // Marks before erasing, because a Fire under way still holds these listeners in its copy and
    // learns of the removal only from the mark. The erase also sweeps out those whose owners are
    // gone.
    for (const auto& listener : listeners_) listener->removed = listener->removed || predicate(*listener);
    std::erase_if(listeners_, [](const auto& listener) { return !listener->IsLive(); });
}

void EventBase::RemoveAll() {
    RemoveIf([](const Listener&) { return true; });
}

void EventBase::RemoveAllOf(const Object* owner) {
    RemoveIf([owner](const Listener& listener) { return listener.owner == owner; });
}

void EventBase::RemoveListener(const Object* owner, const MethodKey& key) {
    RemoveIf([&](const Listener& listener) { return listener.owner == owner && listener.key == key; });
}

void EventBase::AddListener(Object* owner, const MethodKey& key, Callback callback) {
    // Sweeps here as well, so that an event to which short-lived owners keep adding does not pile
    // up dead listeners.
    std::erase_if(listeners_, [](const auto& listener) { return !listener->IsLive(); });
    listeners_.push_back(std::make_shared<Listener>(owner, key, std::move(callback)));
}

size_t EventBase::ListenerCount() const { return std::ranges::count_if(listeners_, &Listener::IsLive); }

size_t EventBase::TotalListenerCount() { return totalListeners; }

void EventBase::Fire(const Argument& forBindings, const void* forListeners) const {
    // Sharing ownership keeps a listener alive through its own callback even if that removes it.
    // The copy is taken before the bindings run, so a listener that a bound operation adds waits
    // for the next firing too.
    const auto listeners = listeners_;
    for (const Binding& binding : bindings_) binding.Fire(forBindings);
    for (const auto& listener : listeners) {
        // Checked just before each call, since an earlier one may have removed this listener or
        // destroyed its owner.
        if (listener->IsLive()) Guarded(listener->owner, [&] { listener->callback(forListeners); });
    }
}

void EventBase::ReadBindings(const Value& value, Loader& loader, const std::type_info* argumentType) {
    bindings_.clear();
    // A single value counts as a list of one.
    for (const Value& item : value.IsList() || value.IsNone() ? value.Items() : std::vector{value}) {
        bindings_.push_back(Binding::Read(item, loader, argumentType));
    }
}

void EventBase::RedirectReferences() {
    // A copied event points to the same listeners as its source. Clearing drops only this event's
    // hold on them; the bindings stay and are redirected.
    listeners_.clear();
    for (Binding& binding : bindings_) {
        Redirect(binding.target);
        // An object passed as the argument needs the same treatment as the target. For other kinds
        // of argument the cast gives null.
        if (auto* object = std::any_cast<Ref<Object>>(&binding.call.argument)) Redirect(*object);
    }
}

}  // namespace vf
