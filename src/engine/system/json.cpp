/*
 * Converts between JSON text and the Json tree. For reading, the nlohmann parser sends its events
 * to Builder, which keeps a stack of the containers still open and moves each finished one into
 * its parent, until the outermost becomes the root. For writing, JsonWriter visits the tree
 * recursively and appends to a single string. Repeated keys are merged while reading, and skipped
 * while writing, since an Object built in code may hold them too.
 */
#include "engine/system/json.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <unordered_set>

namespace vf {
namespace {

using Document = nlohmann::ordered_json;

// Counts the containers around a value: 65 nested empty arrays still parse, but a number inside
// the 65th is refused. This also bounds how deep JsonWriter recurses into a parsed value.
constexpr int kMaxDepth = 64;
/// An object this large finds a repeated key through an index rather than by looking at every member.
constexpr size_t kIndexedMembers = 16;

/// Builds a Json from the parser's events, in one pass. A repeated key keeps its first place and takes its last value.
class Builder : public nlohmann::json_sax<Document> {
public:
    // Callable only on an expiring Builder, because it moves the tree out.
    std::optional<Json> Result() && {
        if (isTooDeep_ || !root_) return std::nullopt;
        return std::move(root_);
    }

    // Empty braces make a default Json, whose variant holds monostate, that is, null.
    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(std::int64_t{value}); }
    bool number_unsigned(number_unsigned_t value) override {
        // The parser sends whole numbers without a minus sign here. Those above
        // 9223372036854775807 do not fit std::int64_t and become doubles, which may round:
        // 18446744073709551615 turns into 18446744073709551616.
        if (value > std::uint64_t{std::numeric_limits<std::int64_t>::max()}) return Add(static_cast<double>(value));
        return Add(static_cast<std::int64_t>(value));
    }
    bool number_float(number_float_t value, const string_t&) override { return Add(value); }
    bool string(string_t& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }

    bool start_object(std::size_t) override { return Open(true); }
    // Only remembers the name. The member is added once its value is complete, which for a nested
    // container is many events later.
    bool key(string_t& key) override {
        if (!IsShallow(open_.size())) return false;
        open_.back().key = std::move(key);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_array() override { return Close(); }

    // Returning false instead of throwing makes sax_parse report failure, which Parse turns into
    // nothing.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    struct Container {
        bool isObject = false;
        Json::Array items;
        Json::Object members;
        std::string key;                                 ///< Of the member whose value comes next.
        std::unordered_map<std::string, size_t> places;  ///< Of each key, once the object is large.
    };

    // Depth counts the containers around an event, as the parser's own callback did.
    bool IsShallow(size_t depth) {
        // Once set, the flag stays set, and the false result tells the parser to stop.
        isTooDeep_ = isTooDeep_ || depth > kMaxDepth;
        return !isTooDeep_;
    }

    bool Open(bool isObject) {
        if (!IsShallow(open_.size())) return false;
        open_.push_back({.isObject = isObject});
        return true;
    }

    // The container is moved out before pop_back destroys it. After the pop, Add sees the parent,
    // whose key still names the member that this container fills, or an empty stack when the
    // container is the root.
    bool Close() {
        Container closed = std::move(open_.back());
        open_.pop_back();
        if (!IsShallow(open_.size())) return false;
        return closed.isObject ? Add(std::move(closed.members)) : Add(std::move(closed.items));
    }

    // Scalars and finished containers alike are placed here. For {"a":[1]}, the 1 joins the items
    // of the open array, the closed array becomes member "a" of the open object, and the closed
    // object becomes the root.
    bool Add(Json value) {
        if (!IsShallow(open_.size())) return false;
        if (open_.empty()) {
            root_ = std::move(value);
        } else if (!open_.back().isObject) {
            open_.back().items.push_back(std::move(value));
        } else {
            AddMember(open_.back(), std::move(value));
        }
        return true;
    }

    static void AddMember(Container& object, Json value) {
        Json::Object& members = object.members;
        // Overwriting in place leaves the order alone: {"a":1,"b":2,"a":3} becomes a = 3, b = 2.
        if (const std::optional<size_t> place = PlaceOf(object)) {
            members[*place].second = std::move(value);
            return;
        }
        // The 17th distinct key builds the index from the 16 members already held, and later new
        // keys join it one by one. The new key has to be indexed before the emplace_back below,
        // which moves it away and changes members.size(), its place.
        if (members.size() >= kIndexedMembers) {
            if (object.places.empty()) {
                for (size_t place = 0; place < members.size(); ++place)
                    object.places.emplace(members[place].first, place);
            }
            object.places.emplace(object.key, members.size());
        }
        members.emplace_back(std::move(object.key), std::move(value));
    }

    // An empty index means a small object, so a search through the members finds what there is.
    // Once filled, the index covers all members and its answer is final.
    static std::optional<size_t> PlaceOf(const Container& object) {
        if (!object.places.empty()) {
            const auto found = object.places.find(object.key);
            return found == object.places.end() ? std::nullopt : std::optional(found->second);
        }
        for (size_t place = 0; place < object.members.size(); ++place) {
            if (object.members[place].first == object.key) return place;
        }
        return std::nullopt;
    }

    std::vector<Container> open_;
    std::optional<Json> root_;
    bool isTooDeep_ = false;
};

/// Text that needs no escape and is valid UTF-8 as it stands.
bool IsPlain(std::string_view text) {
    // Bytes from 0x80 up fail whether char is signed or not: as negative numbers they are below
    // 0x20, as positive ones they are not below 0x7F.
    return std::ranges::all_of(text, [](char c) { return c >= 0x20 && c < 0x7F && c != '"' && c != '\\'; });
}

}  // namespace

/// Writes the compact text in one pass, character for character as the JSON library would.
struct JsonWriter {
    std::string& text;

    void operator()(const Json& json) const { std::visit(*this, json.value_); }
    void operator()(std::monostate) const { text += "null"; }
    void operator()(bool value) const { text += value ? "true" : "false"; }

    void operator()(std::int64_t value) const {
        // The longest value, -9223372036854775808, takes 20 characters, so to_chars cannot run out
        // of room.
        std::array<char, 24> digits{};
        text.append(digits.data(), std::to_chars(digits.begin(), digits.end(), value).ptr);
    }

    void operator()(double value) const {
        // JSON has no notation for infinity or NaN, so these read back as null and not as numbers.
        if (!std::isfinite(value)) {
            text += "null";
            return;
        }
        std::array<char, 64> digits{};
        // A whole double keeps its fraction, 3.0 and not 3, and so reads back as a double.
        text.append(digits.data(), nlohmann::detail::to_chars(digits.begin(), digits.end(), value));
    }

    void operator()(const std::string& value) const {
        if (!IsPlain(value)) {
            // Escapes, and replaces what is not UTF-8.
            text += Document(value).dump(-1, ' ', false, Document::error_handler_t::replace);
            return;
        }
        text += '"';
        text += value;
        text += '"';
    }

    void operator()(const Json::Array& items) const {
        text += '[';
        for (const Json& item : items) {
            // Only the first item lies at data(), so the loop has to go by reference for this test
            // to work.
            if (&item != items.data()) text += ',';
            (*this)(item);
        }
        text += ']';
    }

    void operator()(const Json::Object& members) const {
        // Of repeated keys, the first is written.
        std::unordered_set<std::string_view> written;
        const bool isLarge = members.size() > kIndexedMembers;
        // To be called once for each place, in order: in a large object the test itself records
        // the key. The views in `written` point into the members, which do not change meanwhile.
        const auto isRepeated = [&](size_t place) {
            const std::string& key = members[place].first;
            if (isLarge) return !written.insert(key).second;
            return std::any_of(members.begin(), members.begin() + static_cast<std::ptrdiff_t>(place),
                               [&](const auto& earlier) { return earlier.first == key; });
        };
        text += '{';
        bool isFirst = true;
        for (size_t place = 0; place < members.size(); ++place) {
            if (isRepeated(place)) continue;
            if (!std::exchange(isFirst, false)) text += ',';
            (*this)(members[place].first);
            text += ':';
            (*this)(members[place].second);
        }
        text += '}';
    }
};

std::optional<Json> Json::Parse(std::string_view text) {
    Builder builder;
    // Fails for malformed text, for anything but white space after the value, and when a Builder
    // event returns false, as it does for excessive depth.
    if (!Document::sax_parse(text, &builder)) return std::nullopt;
    return std::move(builder).Result();
}

std::string Json::Dump() const {
    std::string text;
    DumpTo(text);
    return text;
}

void Json::DumpTo(std::string& text) const { JsonWriter{text}(*this); }

std::optional<bool> Json::AsBool() const {
    if (const bool* value = std::get_if<bool>(&value_)) return *value;
    return std::nullopt;
}

std::optional<double> Json::AsNumber() const {
    if (const double* value = std::get_if<double>(&value_)) return *value;
    // Integers beyond 2^53 may round: 9007199254740993 gives 9007199254740992.
    if (const auto* value = std::get_if<std::int64_t>(&value_)) return static_cast<double>(*value);
    return std::nullopt;
}

std::optional<int> Json::AsInt() const {
    const std::optional<double> number = AsNumber();
    // NaN differs from itself and so fails here along with fractions such as 3.5. Infinity passes,
    // and is caught by the range test, which must come before the cast because converting an
    // out-of-range double is undefined.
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

// Takes the first match, the same one that Dump writes. The pointer leads into this value, so it
// is good only until the value is changed or destroyed.
const Json* Json::Find(std::string_view key) const {
    const Object* members = AsObject();
    if (!members) return nullptr;
    for (const auto& [name, value] : *members) {
        if (name == key) return &value;
    }
    return nullptr;
}

}  // namespace vf
