#pragma once

#include "engine/scene/component.h"

namespace vf::Vantor {

/// Any number of events told apart by an id, for a clip or a button that can only pass a number.
class NumberedEventList : public Component {
    VF_TYPE(NumberedEventList, Component)
public:
    struct EventHandler {
        int id = 0;
        Event<> OnEvent;
        VF_RECORD(id, OnEvent)
    };

    std::vector<EventHandler> eventHandlers;

    void AddActionHandler(int id, std::function<void()> action);
    void AddActionHandler(std::function<void()> action) { AddActionHandler(0, std::move(action)); }
    /// Replaces the listeners that code has added under this id.
    void SetActionHandler(int id, std::function<void()> action);
    void SetActionHandler(std::function<void()> action) { SetActionHandler(0, std::move(action)); }
    void HandlerInvoke(int id);
    void HandlerInvoke() { HandlerInvoke(0); }

private:
    Event<>* Find(int id);
};

}  // namespace vf::Vantor
