#pragma once

#include "engine/system/json.h"
#include "engine/system/rolling_file.h"

namespace vf {
class World;
}

namespace vf::Quillo {

/// events.jsonl in the player's data folder: one line for everything that would have been sent over a network.
class EventJournal {
public:
    explicit EventJournal(World& world);

    static void Write(const char* service, const std::string& event, const Json::Object& details = {});

private:
    RollingFile file_;
};

}  // namespace vf::Quillo
