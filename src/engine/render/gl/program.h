#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/gl/handle.h"

namespace vf::gl {

class Texture;

/// A compiled vertex and fragment shader.
class Program {
public:
    struct Uniform {
        enum class Type { Float, Vec2, Vec3, Vec4, Texture, Other };

        std::string name;
        Type type = Type::Other;
        int location = -1;
        int unit = 0;  ///< Of a texture.
    };

    /// Compiles one text twice, with VERTEX and then FRAGMENT defined. Throws the compiler's
    /// complaint, prefixed with `name`.
    Program(std::string_view name, std::string_view source);

    void Use() const;
    std::span<const Uniform> Uniforms() const { return uniforms_; }

    // Setters need the program in use, and ignore a name that the shader does not read.
    void Set(std::string_view name, float value) const { Set(name, Vec4(value)); }
    void Set(std::string_view name, Vec2 value) const { Set(name, Vec4(value, 0.0f, 0.0f)); }
    void Set(std::string_view name, Vec3 value) const { Set(name, Vec4(value, 0.0f)); }
    void Set(std::string_view name, const Vec4& value) const;
    void Set(std::string_view name, std::span<const Vec4> values) const;
    void Set(std::string_view name, const Mat4& value) const;
    void Set(std::string_view name, const Texture& texture) const;
    /// Takes as many components as the uniform has.
    static void Set(const Uniform& uniform, const Vec4& value);

private:
    void ListUniforms();
    const Uniform* Find(std::string_view name) const;

    Handle handle_;
    std::vector<Uniform> uniforms_;
};

}  // namespace vf::gl
