// Fighter: equipping actions, switching them, and the callbacks that animations raise for them.

#include "combat/fighters/fighter.h"

namespace vf {
namespace {

/// A list of its own, because switching an action may equip or remove others.
template <class Predicate>
std::vector<Ref<MobAction>> Select(std::vector<Ref<MobAction>> actions, Predicate matches) {
    // Empty entries go first, so the predicate can take a reference. The list came in by value,
    // and erasing leaves the caller's own untouched.
    std::erase_if(actions, [&](const Ref<MobAction>& action) { return !action || !matches(*action); });
    return actions;
}

std::vector<Ref<MobAction>> OfType(const std::vector<Ref<MobAction>>& actions, MobAction::TypeAction type) {
    return Select(actions, [type](const MobAction& action) { return action.IsOfType(type); });
}

}  // namespace

void Fighter::EquipDefaultActions() {
    for (const auto& original : defaultMobActions) EquipAction(*original);
}

void Fighter::EquipAction(const MobAction& original) {
    // The copy is only added to the list here. It meets its fighter in InitializeActions, which
    // therefore has to run after equipping.
    if (!GetAction(original.id)) mobActions.emplace_back(Instantiate(&original, actionParentT.get()));
}

void Fighter::DeEquipAction(const std::string& id) {
    MobAction* action = GetAction(id);
    if (!action) return;
    // The action is switched off while its object still exists. Only then is it destroyed and its
    // entry removed.
    action->Deactive();
    action->Destroy();
    std::erase(mobActions, action);
}

void Fighter::InitializeActions() {
    for (const auto& action : OfType(mobActions, TypeAction::None)) {
        // The old callback is cleared before Initialize, so one that the action registers there
        // survives. The other way round would wipe it. The id stays in the map with an empty
        // callback, so isFindActionHandler is true for it from here on.
        SetActionHandler(action->id, nullptr);
        action->Initialize(*this);
    }
}

void Fighter::ActiveActions(TypeAction type) {
    for (const auto& action : OfType(mobActions, type)) {
        Log("Active MobActions  Type: ", type, "  ", action->id);
        action->Active();
    }
}

void Fighter::DeactiveActions(TypeAction type) {
    for (const auto& action : OfType(mobActions, type)) {
        Log("Deactive MobActions  Type: ", type, "  ", action->id);
        action->Deactive();
    }
}

void Fighter::ActiveAction(const std::string& id) {
    // An unknown id is ignored without a log line.
    if (MobAction* action = GetAction(id)) {
        Log("Active MobAction ", id);
        action->Active();
    }
}

void Fighter::DeactiveAction(const std::string& id) {
    if (MobAction* action = GetAction(id)) {
        Log("Deactive MobAction ", id);
        action->Deactive();
    }
}

MobAction* Fighter::GetAction(std::string_view id) const {
    // Empty entries are skipped. EquipAction refuses a second action with the same id, so the
    // first match is enough.
    const auto found =
        std::ranges::find_if(mobActions, [id](const auto& action) { return action && action->id == id; });
    return found == mobActions.end() ? nullptr : found->get();
}

void Fighter::SetActionHandler(const std::string& id, std::function<void()> callback) {
    actionHandlers[id] = std::move(callback);
}

void Fighter::ActiveActionHandler(const std::string& id) {
    // The lookup with at() below throws on a missing id, so this test must come first. An id whose
    // callback was cleared passes it and is stopped by the test on the copy.
    if (!isFindActionHandler(id)) return;
    // A copy, because a callback may replace itself.
    if (const auto callback = actionHandlers.at(id)) callback();
}

}  // namespace vf
