/*
 * Builds a shader program from one source text and sets its uniforms by name. The constructor
 * compiles both stages, links them, ties the `Frame` block to the binding point that FrameBlock
 * fills, and lists the uniforms once. The setters then search that list instead of asking OpenGL.
 * Texture units are also fixed at that point, so setting a texture later only binds it to its
 * uniform's unit.
 */
#include "engine/render/gl/program.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/render/gl/geometry.h"
#include "engine/render/gl/texture.h"

namespace vf::gl {
namespace {

using Type = Program::Uniform::Type;

template <class ReadLog>
[[noreturn]] void ThrowLog(std::string_view name, GLuint object, ReadLog readLog) {
    // A longer log is cut to 2047 characters, since OpenGL ends what it writes with a zero.
    std::array<char, 2048> log{};
    readLog(object, static_cast<GLsizei>(log.size()), nullptr, log.data());
    throw std::runtime_error(fmt::format("shader {}: {}", name, log.data()));
}

Handle Compile(std::string_view name, GLenum stage, std::string_view source) {
    // The version directive must come before everything else in a shader, so the source is
    // appended after this header and cannot bring a version line of its own.
    const std::string text = fmt::format(
        "#version 300 es\n#define {}\nprecision highp float;\nprecision highp int;\n"
        "precision highp sampler2D;\n{}",
        stage == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT", source);
    // The handle owns the shader from here on, so it is deleted even when ThrowLog leaves by
    // exception.
    Handle shader(glCreateShader(stage), [](unsigned id) { glDeleteShader(id); });
    const char* characters = text.c_str();
    glShaderSource(shader.Id(), 1, &characters, nullptr);
    glCompileShader(shader.Id());
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader.Id(), GL_COMPILE_STATUS, &compiled);
    if (!compiled) ThrowLog(name, shader.Id(), glGetShaderInfoLog);
    return shader;
}

Type TypeOf(GLenum type) {
    switch (type) {
        case GL_FLOAT:
            return Type::Float;
        case GL_FLOAT_VEC2:
            return Type::Vec2;
        case GL_FLOAT_VEC3:
            return Type::Vec3;
        case GL_FLOAT_VEC4:
            return Type::Vec4;
        case GL_SAMPLER_2D:
            return Type::Texture;
        default:
            return Type::Other;
    }
}

}  // namespace

Program::Program(std::string_view name, std::string_view source)
    : handle_(glCreateProgram(), [](unsigned id) { glDeleteProgram(id); }) {
    const GLuint id = handle_.Id();
    const Handle vertex = Compile(name, GL_VERTEX_SHADER, source);
    const Handle fragment = Compile(name, GL_FRAGMENT_SHADER, source);
    glAttachShader(id, vertex.Id());
    glAttachShader(id, fragment.Id());
    glLinkProgram(id);
    // A shader that stays attached keeps the compiler's working copy alive.
    glDetachShader(id, vertex.Id());
    glDetachShader(id, fragment.Id());
    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    // handle_ is already constructed, so throwing from here still deletes the program.
    if (!linked) ThrowLog(name, id, glGetProgramInfoLog);

    const GLuint block = glGetUniformBlockIndex(id, "Frame");
    // A shader that does not use the block has no index for it, and is left alone.
    if (block != GL_INVALID_INDEX) glUniformBlockBinding(id, block, FrameBlock::kBinding);
    ListUniforms();
}

void Program::ListUniforms() {
    // glUniform1i below writes to the program in use, so this one has to be current first. It
    // stays in use after construction.
    Use();
    GLint count = 0;
    glGetProgramiv(handle_.Id(), GL_ACTIVE_UNIFORMS, &count);
    int nextUnit = 0;
    for (GLint index = 0; index < count; ++index) {
        std::array<char, 128> name{};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(handle_.Id(), static_cast<GLuint>(index), static_cast<GLsizei>(name.size()), nullptr,
                           &length, &type, name.data());
        Uniform uniform{name.data(), TypeOf(type), glGetUniformLocation(handle_.Id(), name.data())};
        // Members of a uniform block are listed as active too, but have no location; their values
        // come from the block's buffer.
        if (uniform.location < 0) continue;
        // OpenGL reports an array under its first element. Dropping the suffix lets callers ask
        // for `uItems` where the driver says `uItems[0]`.
        if (uniform.name.ends_with("[0]")) uniform.name.resize(uniform.name.size() - 3);
        if (uniform.type == Type::Texture) {
            // Samplers get units 0, 1, 2 and so on in listing order. Unit 15 is the one Texture
            // edits through, so a program's samplers should stay below it.
            uniform.unit = nextUnit++;
            glUniform1i(uniform.location, uniform.unit);
        }
        uniforms_.push_back(std::move(uniform));
    }
}

const Program::Uniform* Program::Find(std::string_view name) const {
    // The pointer returned leads into uniforms_, which does not change after construction.
    const auto found = std::ranges::find(uniforms_, name, &Uniform::name);
    return found == uniforms_.end() ? nullptr : &*found;
}

void Program::Use() const { glUseProgram(handle_.Id()); }

void Program::Set(const Uniform& uniform, const Vec4& value) {
    switch (uniform.type) {
        case Type::Float:
            glUniform1f(uniform.location, value.x);
            break;
        case Type::Vec2:
            // The vector calls read consecutive floats starting at x, so a Vec2 uniform takes x
            // and y and ignores the rest.
            glUniform2fv(uniform.location, 1, &value.x);
            break;
        case Type::Vec3:
            glUniform3fv(uniform.location, 1, &value.x);
            break;
        case Type::Vec4:
            glUniform4fv(uniform.location, 1, &value.x);
            break;
        case Type::Texture:
        case Type::Other:
            break;
    }
}

void Program::Set(std::string_view name, const Vec4& value) const {
    if (const Uniform* uniform = Find(name)) Set(*uniform, value);
}

void Program::Set(std::string_view name, std::span<const Vec4> values) const {
    const Uniform* uniform = Find(name);
    if (!uniform || values.empty()) return;
    // Writes from the array's first element on. The uniform has to be an array of vec4, as its
    // type is not looked at here.
    glUniform4fv(uniform->location, static_cast<GLsizei>(values.size()), &values[0].x);
}

void Program::Set(std::string_view name, const Mat4& value) const {
    if (const Uniform* uniform = Find(name)) {
        glUniformMatrix4fv(uniform->location, 1, GL_FALSE, &value[0].x);
    }
}

void Program::Set(std::string_view name, const Texture& texture) const {
    if (const Uniform* uniform = Find(name)) texture.Bind(uniform->unit);
}

}  // namespace vf::gl
