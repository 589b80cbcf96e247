#pragma once

#include "engine/scene/component.h"

namespace vf::Quillo {

/// Brings up the social network's service and tells it of the launch. The game stands still behind its dialogs.
class SocialManager : public Component {
    VF_TYPE(SocialManager, Component)
private:
    void Created() override;
};

}  // namespace vf::Quillo
