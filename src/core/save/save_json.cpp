/*
 * Turns a SaveData into JSON text and back. The ForEachKey overloads name each record's keys;
 * Writer visits them to append text, and Reader visits the same lists to fill the fields, so both
 * directions share one set of names. Nested records and lists are handled by recursion. Reading
 * gives a whole save or nothing: one value of the wrong type rejects the text, while a missing key
 * leaves its field at the default.
 */
#include "core/save/save_json.h"

#include <concepts>
#include <type_traits>
#include <utility>

#include "core/save/save_table.h"
#include "engine/system/json.h"

namespace vf {
namespace {

// Each record lists its keys once, in file order, for both reading and writing.

template <class Record, class Kind>
concept Is = std::same_as<std::remove_const_t<Record>, Kind>;

// `Is` ignores const, so one overload serves both Writer, which passes const records, and Reader,
// which fills them.
void ForEachKey(Is<TimeDataPair> auto& stamp, auto&& visit) {
    visit("day", stamp.day);
    visit("time", stamp.time);
}

void ForEachKey(Is<SaveParameterData> auto& entry, auto&& visit) {
    visit("id", entry.id);
    visit("value", entry.value);
}

void ForEachKey(Is<SaveShopParameterData> auto& entry, auto&& visit) {
    visit("id", entry.id);
    visit("progress", entry.progress);
    visit("isBuy", entry.isBuy);
    visit("viewAds", entry.viewAds);
    visit("isSelect", entry.isSelect);
}

// Renaming a key drops that field from existing saves without an error, since Reader passes over
// keys that it does not find.
void ForEachKey(Is<SaveData> auto& save, auto&& visit) {
    visit("nameSave", save.nameSave);
    visit("level", save.level);
    visit("levelId", save.levelId);
    visit("isHaptic", save.isHaptic);
    visit("isSound", save.isSound);
    visit("isRateUs", save.isRateUs);
    visit("countShowRateUs", save.countShowRateUs);
    visit("prevTimeGame", save.prevTimeGame);
    visit("currentTimeGame", save.currentTimeGame);
    visit("isShowWelcomeBack", save.isShowWelcomeBack);
    visit("parameters", save.parameters);
    visit("parametersShop", save.parametersShop);
}

/// Writes the text as it goes: a save may hold hundreds of thousands of entries, and each would cost a tree of its own.
struct Writer {
    std::string& text;

    template <class Value>
    void Write(const Value& value) const {
        // Values that convert to Json are dumped directly; any other type needs a ForEachKey
        // overload.
        if constexpr (std::convertible_to<Value, Json>) {
            Json(value).DumpTo(text);
        } else {
            text += '{';
            bool isFirst = true;
            ForEachKey(value, [&](const char* key, const auto& field) {
                // The exchange returns true for the first key only, so a comma precedes each later
                // one.
                if (!std::exchange(isFirst, false)) text += ',';
                Json(key).DumpTo(text);
                text += ':';
                Write(field);
            });
            text += '}';
        }
    }

    template <class Entry>
    void Write(const std::vector<Entry>& entries) const {
        text += '[';
        for (const Entry& entry : entries) {
            // Only the first entry sits at `data()`, so the others get a comma before them.
            if (&entry != entries.data()) text += ',';
            Write(entry);
        }
        text += ']';
    }
};

struct Reader {
    template <class Value>
    static bool Take(std::optional<Value> read, Value& field) {
        // A value of the wrong type leaves the field untouched and reports failure.
        if (read) field = std::move(*read);
        return read.has_value();
    }

    static bool Read(const Json& json, bool& field) { return Take(json.AsBool(), field); }
    static bool Read(const Json& json, int& field) { return Take(json.AsInt(), field); }
    static bool Read(const Json& json, double& field) { return Take(json.AsNumber(), field); }
    // Null counts as valid for a string and leaves the field as it was, which is empty in a new
    // record.
    static bool Read(const Json& json, std::string& field) { return json.IsNull() || Take(json.AsString(), field); }

    template <class Record>
    static bool Read(const Json& json, Record& record) {
        bool isValid = json.AsObject() != nullptr;
        ForEachKey(record, [&](const char* key, auto& field) {
            // After a failure `&&` stops further fields from being read, and the result stays
            // false.
            if (const Json* value = json.Find(key)) isValid = isValid && Read(*value, field);
        });
        return isValid;
    }

    template <class Entry>
    static bool Read(const Json& json, std::vector<Entry>& entries) {
        if (!json.AsArray()) return false;
        entries.reserve(json.AsArray()->size());
        for (const Json& item : *json.AsArray()) {
            // Entries are filled in place, and one bad entry fails the whole list.
            if (!Read(item, entries.emplace_back())) return false;
        }
        return HaveDifferentIds(entries);
    }
};

}  // namespace

std::string SaveToJson(const SaveData& save) {
    std::string text;
    Writer{text}.Write(save);
    return text;
}

std::optional<SaveData> SaveFromJson(std::string_view text) {
    const std::optional<Json> json = Json::Parse(text);
    SaveData save;
    // A failed read can leave `save` half filled, so it is dropped here.
    if (!json || !Reader::Read(*json, save)) return std::nullopt;
    return save;
}

}  // namespace vf
