/*
 * Keeps shader properties in four tables, one for each type, and answers for a name that isn't
 * there with a neutral value instead of an error. Getters go through FindIn and setters through
 * Store, so setting a value overwrites or adds as needed. Copy walks the described fields, which
 * take in the tables as well.
 */
#include "engine/render/material.h"

#include "engine/data/describe.h"
#include "engine/render/shader_library.h"
#include "engine/render/texture.h"
#include "engine/scene/asset_store.h"
#include "engine/scene/world.h"

namespace vf {
namespace {

constexpr std::string_view kTilingSuffix = "_ST";

template <class Table>
const typename Table::mapped_type* FindIn(const Table& table, std::string_view name) {
    const auto found = table.find(name);
    return found == table.end() ? nullptr : &found->second;
}

// Looks the name up as a view first, which the tables' transparent comparison allows, so that a
// std::string is built only for a name that is new.
template <class Table, class T>
void Store(Table& table, std::string_view name, const T& value) {
    if (const auto found = table.find(name); found != table.end()) {
        found->second = value;
    } else {
        table.emplace(name, value);
    }
}

}  // namespace

VF_DESCRIBE(Material) {
    VF_FIELDS(shader, features, blend, cull, depthTest, depthWrite);
    type.Field("floats", &Material::floats_);
    type.Field("colors", &Material::colors_);
    type.Field("vectors", &Material::vectors_);
    type.Field("textures", &Material::textures_);
}

void Material::Load(const Value& source, Loader& loader) {
    Asset::Load(source, loader);
    // The check needs `shader`, so it follows the base load. A wrong name thus fails here and not
    // at the first draw.
    if (!ShaderLibrary::Exists(World::Current().Assets().Files(), shader)) {
        source.Require("shader").Fail("there is no such shader");
    }
}

std::unique_ptr<Material> Material::Copy() const {
    auto copy = std::make_unique<Material>();
    // A member left out of VF_DESCRIBE keeps its default in the copy.
    for (const Field* field : StaticType().Fields()) field->Copy(*this, *copy);
    return copy;
}

// Tells a property set to zero from one that isn't set, which the getters can't.
bool Material::HasProperty(std::string_view name) const {
    return floats_.contains(name) || colors_.contains(name) || vectors_.contains(name) || textures_.contains(name);
}

float Material::GetFloat(std::string_view name) const {
    const float* value = FindIn(floats_, name);
    return value ? *value : 0;
}

void Material::SetFloat(std::string_view name, float value) { Store(floats_, name, value); }

Color Material::GetColor(std::string_view name) const {
    const Color* value = FindIn(colors_, name);
    return value ? *value : Color{0, 0, 0, 0};
}

void Material::SetColor(std::string_view name, const Color& value) { Store(colors_, name, value); }

Vec4 Material::GetVector(std::string_view name) const {
    if (const Vec4* value = FindIn(vectors_, name)) return *value;
    // An unset tiling is scale 1 and offset 0, since a scale of zero would smear one point of the
    // texture over everything. Any other name falls back to the colours, and to zeros if there is
    // none.
    return name.ends_with(kTilingSuffix) ? Vec4(1, 1, 0, 0) : GetColor(name).Rgba();
}

void Material::SetVector(std::string_view name, const Vec4& value) { Store(vectors_, name, value); }

Texture* Material::GetTexture(std::string_view name) const {
    const Ref<Texture>* texture = FindIn(textures_, name);
    return texture ? texture->get() : nullptr;
}

void Material::SetTexture(std::string_view name, Texture* texture) { Store(textures_, name, texture); }

void Material::SetTextureScale(std::string_view name, Vec2 scale) {
    const std::string tiling = Concat(name, kTilingSuffix);
    const Vec4 old = GetVector(tiling);
    // Setting (2, 3) for an unset "_MainTex" stores (2, 3, 0, 0) as "_MainTex_ST"; an offset set
    // earlier stays.
    SetVector(tiling, {scale, old.z, old.w});
}

}  // namespace vf
