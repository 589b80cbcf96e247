#pragma once

#include "engine/scene/component.h"

namespace vf {

class Fighter;

/// Something a fighter can do: fire a weapon, walk, raise a shield. Each action is a template of its own, which the
/// fighter instantiates, initialises once and then switches on and off.
class MobAction : public Component {
    VF_TYPE(MobAction, Component)
public:
    /// Passive actions are switched on once and for all; Active ones are those a reset switches off.
    /// As a filter, None matches every action.
    enum class TypeAction { None, Passive, Active };
    /// Whether the action may run beside others. As a filter, None matches every action.
    enum class TypeFlow { None, Parallel, NoParallel };

    std::string id;  ///< Unique within one fighter.
    TypeAction typeAction = TypeAction::None;
    TypeFlow typeFlow = TypeFlow::None;
    LayerMask layerMask;  ///< What the action's overlaps and casts search.
    bool isActive = false;

    /// Each action casts the owner to the kind of fighter it works for.
    virtual void Initialize(Fighter& /*owner*/) {}
    virtual void Active() {}
    virtual void Deactive() {}
    /// Drops passing state, such as a hold in progress.
    virtual void Resset() {}
    virtual void Destroy() { node().Destroy(); }

    bool IsOfType(TypeAction type) const { return type == TypeAction::None || type == typeAction; }

    void SetEndActiveHandler(std::function<void()> callback) { OnEndHandler = std::move(callback); }
    /// Runs the end callback once and forgets it.
    void ActiveEndActiveHandler();
    void ResetEndActiveHandler() { OnEndHandler = nullptr; }

protected:
    void Destroyed() override { ResetEndActiveHandler(); }

private:
    std::function<void()> OnEndHandler;
};

VF_ENUM(MobAction::TypeAction, None, Passive, Active)
VF_ENUM(MobAction::TypeFlow, None, Parallel, NoParallel)

}  // namespace vf
