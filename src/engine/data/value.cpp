/*
 * Gives checked access to parsed data and combines values that override one another. Accessors
 * that meet the wrong kind report it through Fail. An absent value reads as an empty list or map,
 * but fails as text or a number. Merge descends through maps key by key and lets the override rule
 * of the upper value decide where it appends, replaces or removes.
 */
#include "engine/data/value.h"

#include "engine/base/text.h"

namespace vf {

const std::string& Value::Text() const {
    if (!IsScalar()) Fail("expected a single value");
    return text_;
}

double Value::Number() const {
    const auto number = IsScalar() ? ParseNumber(text_) : std::nullopt;
    if (!number) Fail("expected a number");
    return *number;
}

int Value::Int() const {
    const double number = Number();
    // 2.5 differs from its rounded value and fails, while 3.0 is taken as 3.
    if (number != RoundToInt(number)) Fail("expected a whole number");
    return RoundToInt(number);
}

bool Value::Bool() const {
    // The match is exact: `True` or `yes` fails.
    if (text_ != "true" && text_ != "false") Fail("expected true or false");
    return text_ == "true";
}

const std::vector<Value>& Value::Items() const {
    if (!IsList() && !IsNone()) Fail("expected a list");
    return children_;
}

const std::vector<Value>& Value::Entries() const {
    if (!IsMap() && !IsNone()) Fail("expected a map");
    return children_;
}

const Value* Value::Find(std::string_view key) const {
    for (const Value& entry : Entries()) {
        if (entry.key_ == key) return &entry;
    }
    return nullptr;
}

const Value& Value::Require(std::string_view key) const {
    const Value* entry = Find(key);
    if (!entry) Fail(Concat("'", key, "' is missing"));
    return *entry;
}

void Value::Merge(const Value& over) {
    if (over.override_ == Override::Append && !IsNone()) {
        // Where a list is allowed, a single item may stand for one.
        if (!IsList()) children_ = std::vector{*this};
        // Set only after the copy above, so that the single item keeps its own kind: `a` under
        // `!append [b]` becomes `[a, b]`.
        kind_ = Kind::List;
        children_.insert(children_.end(), over.Items().begin(), over.Items().end());
        return;
    }
    // The upper value is taken whole, with its file and line, so later errors point at the file
    // that overrides. An absent upper value replaces too, and leaves none.
    if (!IsMap() || !over.IsMap() || over.override_ == Override::Replace) {
        *this = over;
        return;
    }
    // `{a: 1, b: 2}` under `{b: 3, c: 4}` gives `{a: 1, b: 3, c: 4}`: known keys keep their place
    // and new ones go to the end.
    for (const Value& entry : over.children_) {
        const auto own = std::ranges::find(children_, entry.key_, &Value::key_);
        if (entry.override_ == Override::Remove) {
            if (own == children_.end()) entry.Fail("there is nothing to remove");
            children_.erase(own);
        } else if (own != children_.end()) {
            own->Merge(entry);
        } else {
            children_.push_back(entry);
        }
    }
}

void Value::Erase(std::string_view key) {
    std::erase_if(children_, [key](const Value& entry) { return entry.key_ == key; });
}

Value Value::WithText(std::string_view text) const {
    Value scalar;
    scalar.kind_ = Kind::Scalar;
    scalar.file_ = file_;
    scalar.line_ = line_;
    scalar.key_ = key_;
    scalar.text_ = text;
    return scalar;
}

const std::string& Value::File() const {
    static const std::string unknown;
    return file_ ? *file_ : unknown;
}

void Value::Fail(std::string_view problem) const {
    // Gives, for example, `ui/menu.yaml:12: size: expected a number`; for a value without a key,
    // `size: ` drops out.
    throw DataError(Concat(File(), ":", line_, ": ", key_, key_.empty() ? "" : ": ", problem));
}

}  // namespace vf
