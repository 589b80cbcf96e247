#pragma once

#include "engine/scene/component.h"

namespace vf {

class Booster;

/// The training scene's boosters, by id.
class BoosterManager : public Component {
    VF_TYPE(BoosterManager, Component)
public:
    std::vector<Ref<Booster>> boosters;

    /// Takes off the stats whatever the last visit to the scene left on them.
    void Initialize();
    /// The first one with that id, or none.
    Booster* GetBooster(std::string_view id) const;
    /// Starts every one with that id.
    void ActiveBooster(std::string_view id, float value, const std::function<void()>& activeAction,
                       const std::function<void()>& deactiveAction);
};

}  // namespace vf
