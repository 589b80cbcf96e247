/*
 * Turns typed member pointers into fields and operations that work on a plain Object, so that
 * whoever reads data need not know the class. TypeBuilder casts each member pointer to one of
 * Object, wraps it in an access or a lambda, and adds the result to the type's table. Arguments
 * travel in the canonical forms of argument.h and are converted back just before the call. Nothing
 * here checks the object's class, so a field or operation must be used on an object of the class
 * that it was described for, or of one derived from it.
 */
#pragma once

// For source files only. A class that starts with VF_TYPE lists here, once, what data may set and call:
//
//     VF_DESCRIBE(Door) {
//         VF_FIELDS(panel, openSeconds, onOpened);
//         VF_OPERATIONS(Open, Close);
//         type.Operation<float>("Shake", &Door::Shake);            // one of several overloads
//         type.Property("isLocked", &Door::IsLocked, &Door::IsLocked);  // a getter and a setter
//     }

#include "engine/data/read.h"
#include "engine/data/type.h"

namespace vf {

// A declaration is enough, because StepsOf looks inside it just for classes derived from it, and
// those need its full definition anyway.
class Component;

namespace describing {

// How many floats of a Vec4 a T fills. Bools and enumerators count as one number; 0 means that the
// type has no form as floats, as with texts, references and lists.
template <class T>
constexpr int ChannelCount() {
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) return 1;
    if constexpr (std::is_same_v<T, Vec2>) return 2;
    if constexpr (std::is_same_v<T, Vec3>) return 3;
    return std::is_same_v<T, Vec4> || std::is_same_v<T, Color> ? 4 : 0;
}

template <class T>
Vec4 ToChannels(const T& value) {
    Vec4 channels;
    if constexpr (ChannelCount<T>() == 1) {
        channels.x = static_cast<float>(value);
    } else if constexpr (std::is_same_v<T, Color>) {
        channels = value.Rgba();
    } else {
        for (int i = 0; i < ChannelCount<T>(); ++i) channels[i] = value[i];
    }
    return channels;
}

template <class T>
T FromChannels(Vec4 channels) {
    if constexpr (std::is_floating_point_v<T>) {
        return channels.x;
    } else if constexpr (ChannelCount<T>() == 1) {
        // Rounds instead of cutting off, so a channel of 2.7 gives 3, and a bool is true when its
        // channel rounds to anything but 0.
        return static_cast<T>(RoundToInt(channels.x));
    } else if constexpr (std::is_same_v<T, Color>) {
        return {channels.r, channels.g, channels.b, channels.a};
    } else {
        return T(channels);
    }
}

/// A field of type T, reached through an Access with Get and Set.
template <class T, class Access>
class FieldOf final : public Field {
public:
    FieldOf(const char* name, Access access) : Field(name, ChannelCount<T>()), access_(access) {}

    void Read(Object& object, const Value& value, Loader& loader) const override {
        // Reading goes into a copy, so a property's setter runs once, with the finished value, and
        // not at all if reading throws.
        T content = access_.Get(object);
        vf::Read(value, loader, content);
        access_.Set(object, std::move(content));
    }
    void Copy(const Object& from, Object& to) const override {
        T content = access_.Get(from);
        Redirect(content);
        access_.Set(to, std::move(content));
    }
    // For a type without channels this returns an empty Vec4, and SetChannels does nothing.
    Vec4 GetChannels([[maybe_unused]] const Object& object) const override {
        if constexpr (ChannelCount<T>() > 0) return ToChannels<T>(access_.Get(object));
        return {};
    }
    void SetChannels([[maybe_unused]] Object& object, [[maybe_unused]] Vec4 channels) const override {
        if constexpr (ChannelCount<T>() > 0) access_.Set(object, FromChannels<T>(channels));
    }

private:
    Access access_;
};

// Members are held as members of Object, so each of these is compiled once per value type and not once per class.
template <class T>
struct MemberAccess {
    // Using this on an object whose class does not hold the member is undefined behavior.
    T Object::*member;

    const T& Get(const Object& object) const { return object.*member; }
    void Set(Object& object, T value) const { object.*member = std::move(value); }
};

/// How a parameter of type P is held while it waits in data: objects by Ref, texts by std::string.
template <class P, class Plain = std::remove_cvref_t<P>>
using Stored = std::conditional_t<std::is_convertible_v<Plain, std::string_view>, std::string,
                                  std::conditional_t<std::is_pointer_v<Plain> || std::is_polymorphic_v<Plain>,
                                                     Ref<std::remove_const_t<std::remove_pointer_t<Plain>>>, Plain>>;

template <class Got, class Taken>
struct PropertyAccess {
    Got (Object::*get)() const;
    void (Object::*set)(Taken);

    Stored<Taken> Get(const Object& object) const { return Stored<Taken>((object.*get)()); }
    // If the setter takes a std::string_view, the text it views lives in `value` until the call
    // returns, so a setter that keeps the text must copy it.
    void Set(Object& object, Stored<Taken> value) const { (object.*set)(std::move(value)); }
};

// Undoes Canonical: a double of 2.7 becomes 2.7f for a float and 3 for an int, while a bool
// travels as itself. The argument must have been stored under ArgumentType<T>, since any_cast
// throws on any other type, even on an int where a double is expected.
template <class T>
T FromArgument(const Argument& argument) {
    if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(std::any_cast<double>(argument));
    } else if constexpr (NumberLike<T>) {
        return static_cast<T>(RoundToInt(std::any_cast<double>(argument)));
    } else if constexpr (kIsRef<T>) {
        using Target = std::remove_pointer_t<decltype(T{}.get())>;
        // If the picked object is not a Target, the cast gives null, and the result is made from
        // that.
        return dynamic_cast<Target*>(Wanted::Of<Target>().Pick(std::any_cast<const Ref<Object>&>(argument)));
    } else {
        return std::any_cast<const T&>(argument);
    }
}

// Wraps a call that takes one T. The operation also records the canonical type that its argument
// has to arrive in.
template <class T, class Call>
Operation OperationTaking(const char* name, Call call) {
    Operation operation{name, &ArgumentType<T>(), nullptr,
                        [call](Object& object, const Argument& argument) { call(object, FromArgument<T>(argument)); }};
    // A type that data cannot spell keeps a null `readArgument`.
    if constexpr (Readable<T>) {
        operation.readArgument = [](const Value& value, Loader& loader) -> Argument {
            return Canonical(Read<T>(value, loader));
        };
    }
    return operation;
}

template <class R>
Operation MethodOperation(const char* name, R (Object::*method)()) {
    // A null argument type marks an operation without a parameter. An argument passed anyway is
    // ignored, and the method's result is dropped.
    return {name, nullptr, nullptr, [method](Object& object, const Argument&) { (void)(object.*method)(); }};
}

template <class R, class P>
Operation MethodOperation(const char* name, R (Object::*method)(P)) {
    return OperationTaking<Stored<P>>(name, [method](Object& object, Stored<P> argument) {
        // A parameter that is an object taken by reference waits as a Ref, so it is dereferenced
        // for the call; a pointer, text or number is passed as held.
        if constexpr (std::is_polymorphic_v<std::remove_cvref_t<P>>) {
            (void)(object.*method)(*argument);
        } else {
            (void)(object.*method)(argument);
        }
    });
}

// Goes through the same access as loading does, so a property's setter runs here too.
template <class T, class Access>
Operation SetterOperation(const char* name, Access access) {
    return OperationTaking<T>(name, [access](Object& object, T value) { access.Set(object, std::move(value)); });
}

// Finds out at compile time, without an object, which steps C or a base between it and Component
// overrides. A class that overrides FrameStep alone gets `frame` true and the other two false.
template <class C>
Type::Steps StepsOf() {
    if constexpr (std::is_base_of_v<Component, C>) {
        // A step that C overrides is either out of reach here or no longer a member of Component.
        using Inherited = void (Component::*)();
        return {.physics = !requires {requires std::is_same_v<decltype(&C::PhysicsStep), Inherited>;
    }
    , .frame = !requires { requires std::is_same_v<decltype(&C::FrameStep), Inherited>; }
    , .late = !requires { requires std::is_same_v<decltype(&C::LateStep), Inherited>; }
};
}  // namespace describing
// Still inside StepsOf: a class that is no Component, such as an asset, gets the default steps.
return {};
}  // namespace vf

}  // namespace describing

/// Collects the table of class C inside VF_DESCRIBE.
template <class C>
class TypeBuilder : public TypeBuilderBase {
public:
    explicit TypeBuilder(const char* name) : TypeBuilderBase(name, BaseType(), Factory(), describing::StepsOf<C>()) {}

    /// A data member. If it is a number, a text or a reference, a binding can also set it like an operation.
    template <Readable T, class Owner>
    void Field(const char* name, T Owner::*member) {
        // The detour through C lets the member come from a base that is no Object itself, such as
        // a mixin; a direct cast from Owner to Object would not compile there.
        Add<T>(name, describing::MemberAccess<T>{static_cast<T Object::*>(static_cast<T C::*>(member))});
    }

    /// A field behind a getter and a setter. The setter also runs while data loads, before Created().
    template <class Got, class Taken, class GetOwner, class SetOwner>
    void Property(const char* name, Got (GetOwner::*get)() const, void (SetOwner::*set)(Taken)) {
        const auto getter = static_cast<Got (Object::*)() const>(static_cast<Got (C::*)() const>(get));
        Add<describing::Stored<Taken>>(name, describing::PropertyAccess<Got, Taken>{getter, OfObject(set)});
    }

    /// A method with at most one parameter. Among overloads, name the parameter: Operation<float>, Operation<void>.
    template <class P = void, class R, class Owner>
    requires std::is_void_v<P>
    void Operation(const char* name, R (Owner::*method)()) {
        AddOperation(describing::MethodOperation(name, OfObject(method)));
    }
    template <class P, class R, class Owner>
    void Operation(const char* name, R (Owner::*method)(P)) {
        AddOperation(describing::MethodOperation(name, OfObject(method)));
    }
    template <class R, class Owner>
    void Operation(const char* name, R (Owner::*method)() const) {
        // OfObject takes non-const methods, so a const one is wrapped in a lambda instead.
        Operation(name, [method](C& object) { (void)(object.*method)(); });
    }
    template <class P, class R, class Owner>
    void Operation(const char* name, R (Owner::*method)(P) const) {
        Operation<describing::Stored<P>>(name,
                                         [method](C& object, auto argument) { (void)(object.*method)(argument); });
    }

    /// A lambda taking the object, or with Operation<P> the object and a P, where no method fits.
    template <class P = void, class Call>
    requires std::is_class_v<Call>
    void Operation(const char* name, Call call) {
        // Both downcasts are unchecked, and the call's result is dropped.
        if constexpr (std::is_void_v<P>) {
            AddOperation({name, nullptr, nullptr, [call](Object& o, const Argument&) { call(static_cast<C&>(o)); }});
        } else {
            AddOperation(describing::OperationTaking<P>(name, [call](Object& o, P p) { call(static_cast<C&>(o), p); }));
        }
    }

private:
    static const Type* BaseType() {
        if constexpr (std::is_same_v<typename C::Base, Object>) {
            return nullptr;
        } else {
            // Asking for the base's type builds its table first if need be, whatever the order in
            // which source files are initialized.
            return &C::Base::StaticType();
        }
    }

    // Gives null for an abstract class or one without a public default constructor. Such a class
    // can still be described, for example as a base, but not created through its table.
    static auto Factory() -> std::unique_ptr<Object> (*)() {
        if constexpr (std::is_default_constructible_v<C>) {
            return []() -> std::unique_ptr<Object> { return std::make_unique<C>(); };
        }
        return nullptr;
    }

    template <class R, class Owner, class... P>
    static auto OfObject(R (Owner::*method)(P...)) {
        // Methods take the same detour through C as fields. A virtual method stays virtual through
        // the pointer, so an override in a derived class still runs.
        return static_cast<R (Object::*)(P...)>(static_cast<R (C::*)(P...)>(method));
    }

    template <class T, class Access>
    void Add(const char* name, Access access) {
        AddField(std::make_unique<describing::FieldOf<T, Access>>(name, access));
        // Vectors and colors qualify through their channels. In Typography, `fontFile` gets a
        // field and a setter operation of the same name, while the list `sprites` gets the field
        // alone.
        if constexpr (describing::ChannelCount<T>() > 0 || std::is_same_v<T, std::string> || kIsRef<T>) {
            AddOperation(describing::SetterOperation<T>(name, access));
        }
    }
};

}  // namespace vf

// The table is a local static, built once at the first StaticType call. Registration hands over
// the function and not the table, so it needs nothing built beforehand. Describe must not call its
// own class's StaticType, because a local static cannot be entered again during its
// initialization. `__COUNTER__` keeps the registration variables apart when one source file
// describes several classes.
#define VF_DESCRIBE(Class)                                                                                           \
    const ::vf::Type& Class::StaticType() {                                                                          \
        static const ::vf::Type described = [] {                                                                     \
            ::vf::TypeBuilder<Class> builder(#Class);                                                                \
            Describe(builder);                                                                                       \
            return builder.Finish();                                                                                 \
        }();                                                                                                         \
        return described;                                                                                            \
    }                                                                                                                \
    [[maybe_unused]] static const bool VF_JOIN(kRegistered, __COUNTER__) = ::vf::Type::Register(&Class::StaticType); \
    void Class::Describe([[maybe_unused]] ::vf::TypeBuilder<Class>& type)

// The closing static_assert takes up the semicolon written after the macro.
#define VF_FIELDS(...) VF_FOR_EACH(VF_ADD_MEMBER, Field, __VA_ARGS__) static_assert(true)
#define VF_OPERATIONS(...) VF_FOR_EACH(VF_ADD_MEMBER, Operation, __VA_ARGS__) static_assert(true)

// Relies on the names `type` and `Self`, so it works inside a VF_DESCRIBE body. `VF_FIELDS(alpha)`
// gives `type.Field("alpha", &Self::alpha);`, which means that renaming a member also renames it
// in data.
#define VF_ADD_MEMBER(Kind, member) type.Kind(#member, &Self::member);
// Needs the second macro because `##` pastes its operands unexpanded; joined directly, the name
// would end in `__COUNTER__` and not in its number.
#define VF_JOIN(a, b) VF_JOIN_EXPANDED(a, b)
#define VF_JOIN_EXPANDED(a, b) a##b
