/*
 * Draws into textures and moves finished pictures between framebuffers. A Target owns a texture,
 * its framebuffer and perhaps a depth buffer, while a Surface is a plain reference to one that
 * carries the actual binding, reading and stretching.
 */
#include "engine/render/gl/target.h"

#include <GLES3/gl3.h>

#include <stdexcept>

namespace vf::gl {
namespace {

Handle AttachDepth(IVec2 size) {
    GLuint id = 0;
    glGenRenderbuffers(1, &id);
    glBindRenderbuffer(GL_RENDERBUFFER, id);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    // Attaches to whichever framebuffer is bound, so the Target constructor binds its own before
    // calling this.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, id);
    return {id, [](unsigned name) { glDeleteRenderbuffers(1, &name); }};
}

}  // namespace

void Surface::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, id);
    glViewport(0, 0, size.x, size.y);
}

std::vector<std::uint8_t> Surface::Read() const {
    Bind();
    // Four bytes a pixel: a 2 by 3 surface gives 24.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size.x) * size.y * 4);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

void Surface::StretchOnto(const Surface& destination) const {
    destination.Bind();
    // Bind set the destination for both reading and drawing, so only the reading side is turned
    // back to this surface. The last line makes both agree again.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, id);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, destination.size.x, destination.size.y, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, destination.id);
}

Target::Target(IVec2 size, TextureOptions options, Depth depth) : color_(size, options) {
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    GLuint id = 0;
    glGenFramebuffers(1, &id);
    framebuffer_ = Handle(id, [](unsigned name) { glDeleteFramebuffers(1, &name); });
    glBindFramebuffer(GL_FRAMEBUFFER, id);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_.Id(), 0);
    if (depth == Depth::With) depth_ = AttachDepth(Size());
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // Restored before the throw, so making a target in the middle of drawing does not redirect it,
    // even on failure.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (!complete) throw std::runtime_error("OpenGL cannot draw into a texture of this size");
}

}  // namespace vf::gl
