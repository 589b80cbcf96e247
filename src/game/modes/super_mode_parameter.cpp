/*
 * Turns remote JSON text into a pair of tables and yields nothing when the text does not parse or
 * either table comes out empty.
 */
#include "game/modes/super_mode_parameter.h"

#include "engine/system/json.h"

namespace vf {
namespace {

/// Empty for anything but a list of whole numbers.
std::vector<int> ReadTable(const Json* list) {
    if (!list || !list->AsArray()) return {};
    std::vector<int> table;
    for (const Json& entry : *list->AsArray()) {
        // One bad entry discards the whole list: [60, "x"] gives an empty table, so Parse returns
        // nothing.
        if (!entry.AsInt()) return {};
        table.push_back(*entry.AsInt());
    }
    return table;
}

}  // namespace

std::optional<SuperModeParameter> SuperModeParameter::Parse(std::string_view json) {
    const std::optional<Json> document = Json::Parse(json);
    if (!document) return std::nullopt;
    SuperModeParameter tables{ReadTable(document->Find("time")), ReadTable(document->Find("power"))};
    if (tables.time.empty() || tables.power.empty()) return std::nullopt;
    return tables;
}

}  // namespace vf
