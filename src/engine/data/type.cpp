/*
 * Collects the functions that describe each class and answers lookups on the tables they return.
 * The first call of All runs them, sorts the types by name and keeps that list, so a type
 * registered afterwards is not seen. A table is filled through TypeBuilderBase, which copies the
 * base's field list at the start; operations stay with the class that declared them and are found
 * by walking up the bases.
 */
#include "engine/data/type.h"

#include "engine/base/text.h"
#include "engine/data/value.h"

namespace vf {
namespace {

// A static inside a function is built on first use, so registration works from the initialisers of
// any source file, whatever order those run in.
std::vector<const Type& (*)()>& Registered() {
    static std::vector<const Type& (*)()> describers;
    return describers;
}

std::vector<const Type*> DescribeAll() {
    std::vector<const Type*> types;
    for (const auto describe : Registered()) types.push_back(&describe());
    std::ranges::sort(types, {}, &Type::Name);
    // Sorting has made equal names neighbours, so one pass finds them. The sort also serves the
    // binary search in Find.
    const auto twin = std::ranges::adjacent_find(types, {}, &Type::Name);
    if (twin != types.end()) throw std::logic_error(Concat("two types are named ", (*twin)->Name()));
    return types;
}

}  // namespace

bool Type::Register(const Type& (*describe)()) {
    Registered().push_back(describe);
    return true;
}

const std::vector<const Type*>& Type::All() {
    static const std::vector<const Type*> types = DescribeAll();
    return types;
}

const Type* Type::Find(std::string_view name) {
    const auto found = std::ranges::lower_bound(All(), name, std::less{}, &Type::Name);
    return found != All().end() && (*found)->Name() == name ? *found : nullptr;
}

// Types are compared by address, so a describing function must return the same object at every
// call.
bool Type::Is(const Type& other) const { return this == &other || (base_ && base_->Is(other)); }

const Field* Type::FindField(std::string_view name) const {
    // Searched from the back, where the derived fields stand, so a field declared again hides the
    // inherited one of that name.
    const auto found = std::ranges::find(fields_.rbegin(), fields_.rend(), name, &Field::Name);
    return found != fields_.rend() ? *found : nullptr;
}

const Field& Type::RequireField(const Value& entry) const {
    const Field* field = FindField(entry.Key());
    if (!field) entry.Fail(Concat(name_, " has no such field"));
    return *field;
}

const Operation* Type::FindOperation(std::string_view name, const std::type_info* parameter) const {
    for (const Operation* operation : Overloads(name)) {
        const bool bothTakeOne = parameter && operation->parameter;
        // The type_info objects are compared by value, since one type may have several. If either
        // side is null, the pointers match only when both are.
        if (bothTakeOne ? *parameter == *operation->parameter : parameter == operation->parameter) return operation;
    }
    return nullptr;
}

std::vector<const Operation*> Type::Overloads(std::string_view name) const {
    std::vector<const Operation*> overloads;
    for (const Type* type = this; type; type = type->base_) {
        for (const Operation& operation : type->operations_) {
            if (operation.name == name) overloads.push_back(&operation);
        }
    }
    return overloads;
}

TypeBuilderBase::TypeBuilderBase(const char* name, const Type* base, std::unique_ptr<Object> (*create)(),
                                 Type::Steps steps) {
    // Data names a type without its namespace.
    type_.name_ = Split(name, ':').back();
    type_.base_ = base;
    type_.create_ = create;
    type_.steps_ = steps;
    // Copies pointers only: the base must already have all its fields, and must outlive this type
    // because it owns them.
    if (base) type_.fields_ = base->fields_;
}

TypeBuilderBase::~TypeBuilderBase() = default;

void TypeBuilderBase::AddField(std::unique_ptr<Field> field) {
    // Taken before the move below empties `field`. The Field itself stays at its address, even
    // when Finish moves the type.
    type_.fields_.push_back(field.get());
    type_.ownFields_.push_back(std::move(field));
}

void TypeBuilderBase::AddOperation(Operation operation) { type_.operations_.push_back(std::move(operation)); }

}  // namespace vf
