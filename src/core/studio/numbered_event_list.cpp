/*
 * Keeps events in a list that is searched by id. Adding a handler creates the entry on first use;
 * invoking an unknown id does nothing.
 */
#include "core/studio/numbered_event_list.h"

#include "engine/data/describe.h"

namespace vf::Vantor {

VF_DESCRIBE(NumberedEventList) {
    VF_FIELDS(eventHandlers);
    type.Operation<int>("HandlerInvoke", &NumberedEventList::HandlerInvoke);
    type.Operation<void>("HandlerInvoke", &NumberedEventList::HandlerInvoke);
}

void NumberedEventList::AddActionHandler(int id, std::function<void()> action) {
    // The entry is made even for an empty action. Find runs again below because push_back may have
    // moved the events.
    if (!Find(id)) eventHandlers.push_back({id, {}});
    if (action) Find(id)->Add(std::move(action));
}

void NumberedEventList::SetActionHandler(int id, std::function<void()> action) {
    // Clearing comes first, so an empty action only removes listeners.
    if (Event<>* event = Find(id)) event->RemoveAll();
    AddActionHandler(id, std::move(action));
}

void NumberedEventList::HandlerInvoke(int id) {
    // Fires a copy: a listener may add an id, which moves the list.
    if (const Event<>* event = Find(id)) Event<>(*event).Invoke();
}

Event<>* NumberedEventList::Find(int id) {
    const auto handler = std::ranges::find(eventHandlers, id, &EventHandler::id);
    return handler != eventHandlers.end() ? &handler->OnEvent : nullptr;
}

}  // namespace vf::Vantor
