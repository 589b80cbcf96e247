#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/data/asset.h"
#include "engine/render/gl/state.h"

namespace vf {

class Texture;

/// A shader with the values of its properties: the uniforms whose names start with an underscore.
/// A property that is not set is zero, or a white texture.
class Material : public Asset {
    VF_TYPE(Material, Asset)
public:
    std::string shader;                 ///< A file of data/shaders, without its extension.
    std::vector<std::string> features;  ///< Names defined at the top of the shader.
    gl::Blend blend = gl::Blend::Opaque;
    gl::Cull cull = gl::Cull::Back;
    gl::DepthTest depthTest = gl::DepthTest::Nearer;
    bool depthWrite = false;  ///< Hides what is drawn after it, as an opaque material always does.

    bool IsOpaque() const { return blend == gl::Blend::Opaque; }
    gl::State State() const { return {blend, cull, depthTest, depthWrite || IsOpaque()}; }
    std::unique_ptr<Material> Copy() const;

    bool HasProperty(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, const Color& value);
    /// Finds colours too.
    Vec4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, const Vec4& value);
    Texture* GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, Texture* texture);

    // A shader reads a texture's scale (xy) and offset (zw) from the vector named like it plus "_ST".
    void SetTextureScale(std::string_view name, Vec2 scale);

private:
    template <class T>
    using Table = std::map<std::string, T, std::less<>>;

    void Load(const Value& source, Loader& loader) override;

    Table<float> floats_;
    Table<Color> colors_;
    Table<Vec4> vectors_;
    Table<Ref<Texture>> textures_;
};

}  // namespace vf
