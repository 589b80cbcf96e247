/*
 * Chooses at compile time how a C++ type is filled from a data value, and how the references
 * inside it are retargeted when a tree is copied. Read takes the first branch that fits: a
 * ReadValue overload, a named enum, a record, a reference, then the containers, whose elements go
 * back through Read, so nested types need no code of their own. The Loader is handed down all the
 * way because a reference at any depth may need it. Redirect walks similar shapes, but works on
 * the C++ value alone.
 */
#pragma once

// Reads C++ values from data. To teach it a new type, declare beside that type
//     void ReadValue(const Value&, Loader&, YourType&);

#include <array>
#include <map>
#include <optional>

#include "engine/base/math.h"
#include "engine/data/argument.h"
#include "engine/data/declare.h"
#include "engine/data/loader.h"
#include "engine/data/value.h"

namespace vf {

void ReadValue(const Value& value, Loader& loader, bool& out);
void ReadValue(const Value& value, Loader& loader, int& out);
void ReadValue(const Value& value, Loader& loader, float& out);
void ReadValue(const Value& value, Loader& loader, double& out);
void ReadValue(const Value& value, Loader& loader, std::string& out);
void ReadValue(const Value& value, Loader& loader, Vec2& out);  ///< [x, y], or one number for both.
void ReadValue(const Value& value, Loader& loader, Vec3& out);  ///< [x, y, z], or one number for all.
void ReadValue(const Value& value, Loader& loader, Vec4& out);
void ReadValue(const Value& value, Loader& loader, Quat& out);   ///< Euler angles.
void ReadValue(const Value& value, Loader& loader, Color& out);  ///< "#RRGGBB", "#RRGGBBAA" or [r, g, b, a].
int ReadEnum(const Value& value, std::span<const EnumEntry> entries);

// The last parameter is a non-const reference, so no conversion can help: an enum does not count
// as readable through the overload for int.
template <class T>
concept HasReader = requires(const Value& value, Loader& loader, T& out) {
    ReadValue(value, loader, out);
};
template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T value) {
    EnumEntries(value);
};
template <class T>
concept Record = requires(T& record) {
    record.VisitFields([](const char*, auto&) {});
};

template <class T, template <class...> class Template>
inline constexpr bool kIsInstanceOf = false;
template <class... Args, template <class...> class Template>
inline constexpr bool kIsInstanceOf<Template<Args...>, Template> = true;
template <class T>
inline constexpr bool kIsArray = false;
template <class T, size_t N>
inline constexpr bool kIsArray<std::array<T, N>> = true;

template <class T>
concept Readable = HasReader<T> || NamedEnum<T> || Record<T> || kIsRef<T> || kIsArray<T> ||
    kIsInstanceOf<T, std::vector> || kIsInstanceOf<T, std::optional> || kIsInstanceOf<T, std::map>;

// Declared ahead because the two templates below call it, while its definition calls them in turn.
template <Readable T>
void Read(const Value& value, Loader& loader, T& out);

template <Readable T>
T Read(const Value& value, Loader& loader) {
    T out{};
    Read(value, loader, out);
    return out;
}

// Fills a record by name from a map or by position from a list. Fields that the data leaves out
// keep the value they had, so defaults survive, and an absent value changes nothing.
template <Record T>
void ReadRecord(const Value& value, Loader& loader, T& record) {
    size_t position = 0;
    for (const Value& entry : value.IsList() ? value.Items() : value.Entries()) {
        size_t index = 0;
        bool known = false;
        record.VisitFields([&](const char* name, auto& member) {
            // For a list, `index` counts the fields visited: at position 1 the first field is
            // skipped (0 != 1), the second is read and the third is skipped again.
            if (value.IsList() ? index++ != position : entry.Key() != name) return;
            Read(entry, loader, member);
            known = true;
        });
        if (!known) entry.Fail(value.IsList() ? "too many items" : "no such field");
        ++position;
    }
}

template <Readable T>
void Read(const Value& value, Loader& loader, T& out) {
    // Tested first, so a ReadValue overload wins even for a type that is also a record or a
    // container.
    if constexpr (HasReader<T>) {
        ReadValue(value, loader, out);
    } else if constexpr (NamedEnum<T>) {
        out = static_cast<T>(ReadEnum(value, EnumEntries(out)));
    } else if constexpr (Record<T>) {
        ReadRecord(value, loader, out);
    } else if constexpr (kIsRef<T>) {
        using Target = std::remove_pointer_t<decltype(out.get())>;
        // Target may be an interface that does not derive from Object, which takes a dynamic_cast
        // to reach. An absent value gives a null reference.
        out = dynamic_cast<Target*>(loader.Resolve(value, Wanted::Of<Target>()));
    } else if constexpr (kIsArray<T>) {
        if (value.Items().size() != out.size()) value.Fail("expected " + std::to_string(out.size()) + " items");
        for (size_t i = 0; i < out.size(); ++i) Read(value.Items()[i], loader, out[i]);
    } else if constexpr (kIsInstanceOf<T, std::vector>) {
        out.clear();
        for (const Value& item : value.Items()) out.push_back(Read<typename T::value_type>(item, loader));
    } else if constexpr (kIsInstanceOf<T, std::optional>) {
        out.reset();
        if (!value.IsNone()) out = Read<typename T::value_type>(value, loader);
    } else {
        // Unlike a vector, the map is not cleared: an existing entry is read over in place and the
        // others stay. The key is wrapped as a scalar so that it passes through Read like any
        // value, which lets an enum serve as a key and keeps the line for errors.
        for (const Value& entry : value.Entries()) {
            Read(entry, loader, out[Read<typename T::key_type>(entry.WithText(entry.Key()), loader)]);
        }
    }
}

/// Points every reference inside `value` that leads into a tree being instantiated at its counterpart in the copy.
/// A type with a reader of its own takes part by having a RedirectReferences member.
template <class T>
void Redirect(T& value) {
    if constexpr (requires { value.RedirectReferences(); }) {
        value.RedirectReferences();
    } else if constexpr (kIsRef<T>) {
        const Object* original = AsObject(value.get());
        // Null references and those to objects that are not being copied keep what they hold.
        if (original && original->CopyInProgress()) {
            value = dynamic_cast<decltype(value.get())>(original->CopyInProgress());
        }
    } else if constexpr (Record<T>) {
        value.VisitFields([](const char*, auto& member) { Redirect(member); });
    } else if constexpr (kIsArray<T> || kIsInstanceOf<T, std::vector>) {
        // Elements that are not classes, such as numbers, hold no references. Skipping them also
        // keeps out `std::vector<bool>`, whose proxy items cannot bind to `auto&`.
        if constexpr (std::is_class_v<typename T::value_type>) {
            for (auto& item : value) Redirect(item);
        }
    } else if constexpr (kIsInstanceOf<T, std::optional>) {
        if (value) Redirect(*value);
    } else if constexpr (kIsInstanceOf<T, std::map>) {
        // Only the mapped values can change; the keys inside a map are const.
        for (auto& entry : value) Redirect(entry.second);
    }
}

}  // namespace vf
