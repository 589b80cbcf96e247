#pragma once

#include <string>

#include "engine/base/object.h"
#include "engine/data/declare.h"

namespace vf {

/// A shared piece of data that belongs to no scene: a stat table, a mesh, a sound.
/// It is a file of its own with a `type` key, or a map written where it is used, and lives as long as the world.
class Asset : public Object {
    VF_TYPE(Asset, Object)
public:
    /// Such as "sounds/click"; empty for an asset written inline or made in code.
    const std::string& Path() const { return path_; }

protected:
    /// Reads the declared fields. `source` has its `extends` merged in, and no `type` key.
    /// Override it to read a format of your own, or to check or prepare what was read.
    virtual void Load(const Value& source, Loader& loader);

private:
    friend class AssetStore;

    std::string path_;
};

}  // namespace vf
