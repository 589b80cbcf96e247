#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace vf {

/// A JSON value whose objects keep their keys in order. The save file and remote values use it.
/// Each `As...` reader gives nothing when the value is of another type.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    Json() = default;
    Json(bool value) : value_(value) {}
    Json(int value) : value_(std::int64_t{value}) {}
    Json(std::int64_t value) : value_(value) {}
    Json(double value) : value_(value) {}
    Json(const char* value) : value_(std::string(value)) {}
    Json(std::string value) : value_(std::move(value)) {}
    Json(Array value) : value_(std::move(value)) {}
    Json(Object value) : value_(std::move(value)) {}

    /// Nothing when the text is not JSON, or nests deeper than any honest document does.
    static std::optional<Json> Parse(std::string_view text);

    /// The compact text. Every finite number reads back exactly.
    std::string Dump() const;
    /// The same, added at the end of `text`.
    void DumpTo(std::string& text) const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
    std::optional<bool> AsBool() const;
    std::optional<double> AsNumber() const;
    /// A whole number that fits an int, however it was written: 3, 3.0 or 3e0.
    std::optional<int> AsInt() const;
    std::optional<std::string> AsString() const;
    const Array* AsArray() const { return std::get_if<Array>(&value_); }
    const Object* AsObject() const { return std::get_if<Object>(&value_); }

    /// The member of that name; null when there is none or this is not an object.
    const Json* Find(std::string_view key) const;

private:
    friend struct JsonWriter;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> value_;
};

}  // namespace vf
