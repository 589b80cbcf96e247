/*
 * Appends each event as one line of JSON to the current world's journal file. The time, service
 * and event name come first, followed by the caller's details.
 */
#include "services/providers/event_journal.h"

#include "engine/scene/world.h"
#include "engine/system/calendar.h"

namespace vf::Quillo {
namespace {

// 1,048,576 bytes, the limit given to the rolling file.
constexpr std::uintmax_t kMostBytes = 1 << 20;

}  // namespace

EventJournal::EventJournal(World& world)
    : file_(std::filesystem::path(world.GetSurroundings().dataFolder) / "events.jsonl", kMostBytes) {}

void EventJournal::Write(const char* service, const std::string& event, const Json::Object& details) {
    Json::Object line{{"time", FormatCalendar(Time::Calendar())}, {"service", service}, {"event", event}};
    line.insert(line.end(), details.begin(), details.end());
    World::Current().Get<EventJournal>().file_.WriteLine(Json(std::move(line)).Dump());
}

}  // namespace vf::Quillo
