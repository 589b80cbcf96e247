/*
 * Turns paths and maps in data into assets or template trees, and remembers the result for each
 * path so that later loads return the same object. Load tries what is known, then a document,
 * which is an asset if it or one of its bases names a type and a template otherwise, and last a
 * file in another format. Resolve leads references inside the data back here, so loading is
 * recursive.
 */
#include "engine/scene/asset_store.h"

#include "engine/data/type.h"
#include "engine/scene/template_loader.h"
#include "engine/scene/world.h"

namespace vf {
namespace {

// Bounds both walks along the bases, so that a file extending itself ends in an error and not in
// endless recursion.
constexpr int kDeepestInheritance = 32;

}  // namespace

AssetStore::AssetStore(World& world) : world_(world), documents_(world.GetSurroundings().assetFolder) {}

AssetStore::~AssetStore() = default;

void AssetStore::FailMissing(const std::string& path) {
    throw DataError(Concat(path, ".yaml: the file is missing or holds something else"));
}

Object* AssetStore::Load(const std::string& path) {
    if (const auto known = loaded_.find(path); known != loaded_.end()) return known->second;
    const Value* document = documents_.Find(path);
    if (!document) return LoadOtherFormat(path);
    try {
        if (IsAsset(*document)) return &MakeAsset(*document, nullptr, path);
        // Known by its path before its fields are read, so that templates can refer to each other.
        TemplateLoader loader(*this, world_.TemplateRoot(), path);
        loaded_[path] = &loader.Root();
        loader.ReadFields();
        return &loader.Root();
    } catch (const DataError&) {
        // Otherwise the next Load would return the half-read object. This also covers an asset,
        // which Keep lists before its fields are read.
        loaded_.erase(path);
        throw;
    }
}

Object* AssetStore::LoadOtherFormat(const std::string& path) {
    for (const Type* type : Type::All()) {
        if (type->FileExtension().empty() || !documents_.Exists(path + type->FileExtension())) continue;
        Asset& asset = Keep(*type, path);
        // The empty value tells the asset to read its own file, which it finds by the path that
        // Keep has just set.
        asset.Load({}, *this);
        return &asset;
    }
    return nullptr;
}

bool AssetStore::IsAsset(const Value& document, int depth) {
    if (depth > kDeepestInheritance) document.Fail("the file extends itself");
    return document.Find("type") || std::ranges::any_of(BasesOf(document), [&](const Value& base) {
               return IsAsset(documents_.Require(base), depth + 1);
           });
}

Value AssetStore::MergeBases(const Value& source, int depth) {
    if (depth > kDeepestInheritance) source.Fail("the file extends itself");
    Value merged;
    // Each base brings its own bases along, and the document itself is merged last.
    for (const Value& base : BasesOf(source)) merged.Merge(MergeBases(documents_.Require(base), depth + 1));
    merged.Merge(source);
    merged.Erase("extends");
    return merged;
}

Asset& AssetStore::MakeAsset(const Value& source, const Type* defaultType, const std::string& path) {
    Value merged = MergeBases(source);
    const Value* typeName = merged.Find("type");
    // The type may come from a base. A map without one takes the type that the referring place
    // wants.
    const Type* type = typeName ? Type::Find(typeName->Text()) : defaultType;
    if (!type || !type->Is(Asset::StaticType()) || type->IsAbstract()) {
        (typeName ? *typeName : source)
            .Fail(typeName ? "not a type of asset" : "expected a path, or a map with a 'type'");
    }
    // Only now, since typeName points into the merged map.
    merged.Erase("type");
    Asset& asset = Keep(*type, path);
    asset.Load(merged, *this);
    return asset;
}

Asset& AssetStore::Keep(const Type& type, const std::string& path) {
    Asset& asset = *assets_.emplace_back(static_cast<Asset*>(type.Create().release()));
    asset.path_ = path;
    // Listed before loading, so that a reference back to this file finds it. An asset made from a
    // map has no path: it is kept, but cannot be found by one.
    if (!path.empty()) loaded_[path] = &asset;
    return asset;
}

Object* AssetStore::Resolve(const Value& reference, const Wanted& wanted) {
    if (reference.IsNone()) return nullptr;
    if (!reference.IsMap()) Documents::RequireInside(reference);
    Object* object = reference.IsMap() ? &MakeAsset(reference, wanted.type, {}) : Load(reference.Text());
    if (!object) reference.Fail(Concat("there is no file '", reference.Text(), "'"));
    return &RequireMatch(*object, reference, wanted);
}

}  // namespace vf
