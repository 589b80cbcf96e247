#pragma once

#include <map>

#include "engine/data/asset.h"
#include "engine/data/documents.h"
#include "engine/data/loader.h"
#include "engine/scene/node.h"

namespace vf {

/// Loads templates and assets by path, each once, and keeps them until the world ends.
/// A loaded template is a tree of real nodes and components that is never active: read it, instantiate it.
class AssetStore : public Loader {
public:
    explicit AssetStore(World& world);
    ~AssetStore() override;

    /// An asset, a template's root Node, or a component of that root. None when there is no such file or it
    /// holds something else. Throws a DataError when the file is faulty.
    template <class T>
    T* Find(const std::string& path) {
        return dynamic_cast<T*>(Wanted::Of<T>().Pick(Load(path)));
    }
    /// Like Find, but throws a DataError rather than return none.
    template <class T>
    T& Require(const std::string& path) {
        T* found = Find<T>(path);
        if (!found) FailMissing(path);
        return *found;
    }
    /// The asset or the template's root node; none when there is no such file.
    Object* Load(const std::string& path);

    /// An asset made in code, kept until the world ends.
    template <class T>
    T& Create() {
        return static_cast<T&>(*assets_.emplace_back(std::make_unique<T>()));
    }
    /// Every asset loaded or made so far.
    const std::vector<std::unique_ptr<Asset>>& All() const { return assets_; }

    Documents& Files() { return documents_; }

    /// Resolves a path, or makes the asset that a map describes.
    Object* Resolve(const Value& reference, const Wanted& wanted) override;

private:
    [[noreturn]] static void FailMissing(const std::string& path);
    Object* LoadOtherFormat(const std::string& path);
    bool IsAsset(const Value& document, int depth = 0);
    Value MergeBases(const Value& source, int depth = 0);
    Asset& MakeAsset(const Value& source, const Type* defaultType, const std::string& path);
    Asset& Keep(const Type& type, const std::string& path);

    World& world_;
    Documents documents_;
    std::map<std::string, Object*> loaded_;
    std::vector<std::unique_ptr<Asset>> assets_;
};

}  // namespace vf
