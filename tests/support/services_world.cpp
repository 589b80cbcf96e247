/*
 * Starts the services in a test world and reads back the journal they write. TakeEvents reads the
 * whole file each time and remembers how many events it has handed out.
 */
#include "support/services_world.h"

#include <fstream>

#include "engine/system/files.h"

namespace vf {

std::vector<Json> ReadJournal(const std::string& dataFolder) {
    std::vector<Json> lines;
    std::ifstream file(dataFolder + "/events.jsonl");
    // A missing file yields no lines, hence no events.
    for (std::string line; std::getline(file, line);) lines.push_back(Json::Parse(line).value());
    return lines;
}

std::vector<std::string> JournalEvents(const std::string& dataFolder) {
    std::vector<std::string> events;
    for (const Json& line : ReadJournal(dataFolder)) {
        std::string& event = events.emplace_back(line.Find("event")->AsString().value());
        const Json* parameters = line.Find("parameters");
        // Status counts only on lines without parameters: event "level0002" with status "Start"
        // becomes "level0002:Start".
        if (const Json* detail = parameters ? parameters->Find("condition") : line.Find("status")) {
            event += ":" + detail->AsString().value();
        }
    }
    return events;
}

void ServicesWorld::Start() {
    Spawn("extends: templates/services/adverts");
    Spawn("extends: templates/services/root");
    Run(1.5f);
}

void ServicesWorld::Publish(const std::string& json) const {
    ASSERT_FALSE(ReplaceFile(surroundings.dataFolder + "/remote_config.json", json));
}

std::vector<std::string> ServicesWorld::TakeEvents() {
    const std::vector<std::string> all = JournalEvents(surroundings.dataFolder);
    // Relies on a journal that only grows; emptying it in between would leave the start past the
    // end.
    return {all.begin() + static_cast<ptrdiff_t>(std::exchange(eventsTaken_, all.size())), all.end()};
}

}  // namespace vf
