/*
 * Creates two-dimensional textures with storage of fixed size, and uploads and binds them. The
 * constructor chooses the storage format and the number of levels, sets sampling and hands any
 * pixels to Write, which also refreshes the smaller copies. Edits go through a spare unit, while
 * Bind serves drawing.
 */
#include "engine/render/gl/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>
#include <string_view>

namespace vf::gl {
namespace {

bool CanDrawHalfFloat() {
    // A null answer from OpenGL counts as having no extensions, which leads StorageFormat to
    // choose eight-bit storage.
    const auto* text = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    const std::string_view extensions = text ? text : "";
    return extensions.find("GL_EXT_color_buffer_float") != std::string_view::npos ||
           extensions.find("GL_EXT_color_buffer_half_float") != std::string_view::npos;
}

GLenum StorageFormat(PixelFormat format) {
    if (format == PixelFormat::Red) return GL_R8;
    return format == PixelFormat::HalfFloat && CanDrawHalfFloat() ? GL_RGBA16F : GL_RGBA8;
}

int LevelCount(IVec2 size, Filter filter) {
    if (filter != Filter::Mipmapped) return 1;
    // Counts the levels down to a single pixel: for 300 by 200, bit_width(300) is 9, for the
    // longer sides 300, 150, 75, 37, 18, 9, 4, 2 and 1.
    return static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))));
}

void SetSampling(const TextureOptions& options) {
    const GLint magnify = options.filter == Filter::Nearest ? GL_NEAREST : GL_LINEAR;
    // Magnifying has no smaller copies to choose from, so only the minifying filter names mipmaps.
    const GLint minify = options.filter == Filter::Mipmapped ? GL_LINEAR_MIPMAP_NEAREST : magnify;
    const GLint wrap = options.wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace

Texture::Texture(IVec2 size, TextureOptions options, std::span<const std::uint8_t> pixels)
    : size_(glm::max(size, IVec2(1))), options_(options) {
    GLuint id = 0;
    glGenTextures(1, &id);
    handle_ = Handle(id, [](unsigned name) { glDeleteTextures(1, &name); });
    BindForEditing();
    glTexStorage2D(GL_TEXTURE_2D, LevelCount(size_, options.filter), StorageFormat(options.format), size_.x, size_.y);
    SetSampling(options);
    if (!pixels.empty()) Write({0, 0}, size_, pixels);
}

void Texture::Write(IVec2 origin, IVec2 size, std::span<const std::uint8_t> pixels) {
    BindForEditing();
    // OpenGL expects rows to start at multiples of four bytes by default. A red texture 3 pixels
    // wide has rows of 3 bytes, which would be read askew.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, origin.x, origin.y, size.x, size.y,
                    options_.format == PixelFormat::Red ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    RefreshMipmaps();
}

void Texture::RefreshMipmaps() {
    if (options_.filter != Filter::Mipmapped) return;
    BindForEditing();
    glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Bind(int unit) const {
    // Leaves this unit active, so later texture calls act on it until another Bind.
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, Id());
}

// Textures are made on first use, in the middle of binding a material's others, so edits go through
// a unit that no shader reads.
void Texture::BindForEditing() const {
    constexpr int kSpareUnit = 15;
    Bind(kSpareUnit);
}

}  // namespace vf::gl
