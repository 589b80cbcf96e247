/*
 * Turns a call written in data into an operation and its argument. CallText::Read splits the
 * written form into callee and argument; OperationCall::Find then chooses an overload of that
 * name, by the written argument if there is one, else by the type the caller passes.
 */
#include "engine/scene/operation_call.h"

#include "engine/base/text.h"

namespace vf {
namespace {

OperationCall WithWrittenArgument(const Type& type, const Value& name, const Value& written, Loader& loader) {
    std::vector<const Operation*> candidates = type.Overloads(name.Text());
    std::erase_if(candidates, [](const Operation* operation) { return !operation->readArgument; });
    // The overloads are tried in order, and a DataError only means that the next one gets its
    // turn. The last candidate's error goes to the caller.
    for (const Operation* operation : candidates) {
        try {
            return {operation, operation->readArgument(written, loader)};
        } catch (const DataError&) {
            if (operation == candidates.back()) throw;
        }
    }
    name.Fail(Concat(type.Name(), ".", name.Text(), " takes no argument from data"));
}

}  // namespace

CallText CallText::Read(const Value& value) {
    if (value.IsMap()) {
        if (value.Entries().size() != 2) value.Fail("expected 'call' and 'with'");
        return {value.Require("call").Text(), value.Require("with")};
    }
    const std::string& text = value.Text();
    const size_t open = text.find('(');
    if (open == std::string::npos) return {text, std::nullopt};
    if (!text.ends_with(')')) value.Fail("the argument lacks its ')'");
    // For "Play(loud)" open is 4 and the size 10, so 4 characters from index 5 remain: "loud".
    // "Play()" yields an argument with empty text, not a missing one.
    return {text.substr(0, open), value.WithText(text.substr(open + 1, text.size() - open - 2))};
}

OperationCall OperationCall::Find(const Type& type, const Value& name, const std::optional<Value>& written,
                                  Loader& loader, const std::type_info* passedType) {
    if (type.Overloads(name.Text()).empty()) name.Fail(Concat(type.Name(), " has no operation '", name.Text(), "'"));
    if (written) return WithWrittenArgument(type, name, *written, loader);
    const Operation* operation = type.FindOperation(name.Text(), passedType);
    if (!operation) operation = type.FindOperation(name.Text(), nullptr);
    if (!operation) name.Fail(Concat(type.Name(), ".", name.Text(), " needs an argument"));
    return {operation, {}};
}

}  // namespace vf
