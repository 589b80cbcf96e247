#include "engine/system/json.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace vf {
namespace {

using Document = nlohmann::ordered_json;

constexpr int kMaxDepth = 64;

Json NumberFrom(const Document& number) {
    const bool isTooLarge = number.is_number_unsigned() &&
                            number.get<std::uint64_t>() > std::uint64_t{std::numeric_limits<std::int64_t>::max()};
    if (number.is_number_float() || isTooLarge) return number.get<double>();
    return number.get<std::int64_t>();
}

Json ValueFrom(const Document& document) {
    if (document.is_boolean()) return document.get<bool>();
    if (document.is_number()) return NumberFrom(document);
    if (document.is_string()) return document.get<std::string>();
    if (document.is_array()) {
        Json::Array items;
        for (const Document& item : document) items.push_back(ValueFrom(item));
        return items;
    }
    if (document.is_object()) {
        Json::Object members;
        for (const auto& [key, value] : document.items()) members.emplace_back(key, ValueFrom(value));
        return members;
    }
    return {};
}

}  // namespace

struct JsonWriter {
    Document operator()(const Json& json) const { return std::visit(*this, json.value_); }
    Document operator()(std::monostate) const { return nullptr; }
    Document operator()(const auto& scalar) const { return scalar; }

    Document operator()(const Json::Array& items) const {
        Document::array_t array;
        array.reserve(items.size());
        for (const Json& item : items) array.push_back((*this)(item));
        return array;
    }

    Document operator()(const Json::Object& members) const {
        Document::object_t object;
        object.reserve(members.size());
        for (const auto& [key, value] : members) object.emplace(key, (*this)(value));
        return object;
    }
};

std::optional<Json> Json::Parse(std::string_view text) {
    bool isTooDeep = false;
    const auto keepShallow = [&](int depth, Document::parse_event_t, Document&) {
        isTooDeep = isTooDeep || depth > kMaxDepth;
        return !isTooDeep;
    };
    const Document document = Document::parse(text, keepShallow, /*allow_exceptions=*/false);
    if (isTooDeep || document.is_discarded()) return std::nullopt;
    return ValueFrom(document);
}

std::string Json::Dump() const { return JsonWriter{}(*this).dump(-1, ' ', false, Document::error_handler_t::replace); }

std::optional<bool> Json::AsBool() const {
    if (const bool* value = std::get_if<bool>(&value_)) return *value;
    return std::nullopt;
}

std::optional<double> Json::AsNumber() const {
    if (const double* value = std::get_if<double>(&value_)) return *value;
    if (const auto* value = std::get_if<std::int64_t>(&value_)) return static_cast<double>(*value);
    return std::nullopt;
}

std::optional<int> Json::AsInt() const {
    const std::optional<double> number = AsNumber();
    if (!number || *number != std::trunc(*number)) return std::nullopt;
    if (*number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(*number);
}

std::optional<std::string> Json::AsString() const {
    if (const std::string* value = std::get_if<std::string>(&value_)) return *value;
    return std::nullopt;
}

const Json* Json::Find(std::string_view key) const {
    const Object* members = AsObject();
    if (!members) return nullptr;
    for (const auto& [name, value] : *members) {
        if (name == key) return &value;
    }
    return nullptr;
}

}  // namespace vf
