#pragma once

#include "engine/data/asset.h"

namespace vf::Vantor {

/// Names a scene to load, for loaders that keep the choice in an asset.
class GameSceneData : public Asset {
    VF_TYPE(GameSceneData, Asset)
public:
    int idLoadScene = 0;

    /// The asset "Game Scene Data"; none when the game has no such file.
    static GameSceneData* Load();

    int IdLoadScene() const { return idLoadScene; }
    void IdLoadScene(int id) { idLoadScene = id; }

private:
    using Asset::Load;
};

}  // namespace vf::Vantor
