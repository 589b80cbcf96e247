#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vf {

/// A fault in a data file. The message starts with the file and the line.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A piece of a parsed data file that remembers where it was written.
/// Every accessor that meets the wrong kind of value throws a DataError.
class Value {
public:
    enum class Kind { None, Scalar, List, Map };
    /// How the value combines with the one it overrides: `!replace`, `!append` or `!remove` in the file.
    enum class Override { Merge, Replace, Append, Remove };

    /// Parses YAML. `file` names the source in error messages.
    static Value Parse(const std::string& yaml, const std::string& file);

    bool IsNone() const { return kind_ == Kind::None; }
    bool IsScalar() const { return kind_ == Kind::Scalar; }
    bool IsList() const { return kind_ == Kind::List; }
    bool IsMap() const { return kind_ == Kind::Map; }
    Override OverrideRule() const { return override_; }

    const std::string& Text() const;
    double Number() const;
    float Float() const { return static_cast<float>(Number()); }
    int Int() const;
    bool Bool() const;

    /// The items of a list; none for an absent value.
    const std::vector<Value>& Items() const;
    /// The entries of a map in file order, each knowing its Key(); none for an absent value.
    const std::vector<Value>& Entries() const;
    const std::string& Key() const { return key_; }
    const Value* Find(std::string_view key) const;
    const Value& Require(std::string_view key) const;

    /// Lays `over` on top of this value: maps merge key by key, anything else is replaced.
    void Merge(const Value& over);
    /// Takes an entry out of a map, if it is there.
    void Erase(std::string_view key);
    /// A scalar with other text that still reports this value's file and line.
    Value WithText(std::string_view text) const;

    const std::string& File() const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    friend class YamlReader;

    Kind kind_ = Kind::None;
    Override override_ = Override::Merge;
    int line_ = 0;
    std::shared_ptr<const std::string> file_;
    std::string key_;
    std::string text_;
    std::vector<Value> children_;
};

}  // namespace vf
