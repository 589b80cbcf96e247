#pragma once

#include <optional>

#include "engine/data/type.h"
#include "engine/data/value.h"

namespace vf {

/// A call as data writes it: `Callee`, `Callee(argument)` or `{call: Callee, with: argument}`.
struct CallText {
    std::string callee;
    std::optional<Value> argument;

    static CallText Read(const Value& value);
};

/// An operation together with the argument that data wrote for it, if any.
struct OperationCall {
    const Operation* operation = nullptr;
    Argument argument;

    /// Picks the overload that takes the written argument, else the one that takes `passedType`, else the one
    /// that takes nothing. Throws a DataError at `name` when there is none.
    static OperationCall Find(const Type& type, const Value& name, const std::optional<Value>& written, Loader& loader,
                              const std::type_info* passedType = nullptr);

    void Run(Object& target, const Argument& passed = {}) const {
        operation->call(target, argument.has_value() ? argument : passed);
    }
};

}  // namespace vf
