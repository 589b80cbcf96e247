#pragma once

// What a header needs to make a type known to data. The source file's half is in describe.h.

#include <span>

namespace vf {

class Loader;
class Type;
class Value;
template <class T>
class TypeBuilder;

struct EnumEntry {
    const char* name;
    int value;
};

}  // namespace vf

/// First in the body of a component or an asset class; VF_DESCRIBE in its source file lists what data may touch.
#define VF_TYPE(Class, BaseClass)                                       \
public:                                                                 \
    using Self = Class;                                                 \
    using Base = BaseClass;                                             \
    static const ::vf::Type& StaticType();                              \
    const ::vf::Type& GetType() const override { return StaticType(); } \
    static void Describe(::vf::TypeBuilder<Class>& type);               \
                                                                        \
private:

/// Last in the body of a plain struct: lets data write it as a map of these members, or as a list in this order.
#define VF_RECORD(...)                                  \
    template <class Visitor>                            \
    void VisitFields(Visitor&& visit) {                 \
        VF_FOR_EACH(VF_VISIT_FIELD, visit, __VA_ARGS__) \
    }

/// After an enumeration, at namespace scope: lets data and ToText use these enumerators by name.
#define VF_ENUM(Enum, ...)                                                                            \
    [[maybe_unused]] inline std::span<const ::vf::EnumEntry> EnumEntries(Enum) {                      \
        static constexpr ::vf::EnumEntry entries[] = {VF_FOR_EACH(VF_ENUM_ENTRY, Enum, __VA_ARGS__)}; \
        return entries;                                                                               \
    }

#define VF_VISIT_FIELD(visit, member) visit(#member, this->member);
#define VF_ENUM_ENTRY(Enum, name) {#name, static_cast<int>(Enum::name)},

// Expands to macro(context, item) for each of up to 64 items.
#define VF_FOR_EACH(macro, context, ...) __VA_OPT__(VF_RESCAN_64(VF_FOR_NEXT(macro, context, __VA_ARGS__)))
#define VF_FOR_NEXT(macro, context, item, ...) \
    macro(context, item) __VA_OPT__(VF_FOR_AGAIN VF_PARENTHESES(macro, context, __VA_ARGS__))
#define VF_FOR_AGAIN() VF_FOR_NEXT
#define VF_PARENTHESES ()
#define VF_RESCAN_64(...) VF_RESCAN_16(VF_RESCAN_16(VF_RESCAN_16(VF_RESCAN_16(__VA_ARGS__))))
#define VF_RESCAN_16(...) VF_RESCAN_4(VF_RESCAN_4(VF_RESCAN_4(VF_RESCAN_4(__VA_ARGS__))))
#define VF_RESCAN_4(...) VF_RESCAN(VF_RESCAN(VF_RESCAN(__VA_ARGS__)))
#define VF_RESCAN(...) __VA_ARGS__
