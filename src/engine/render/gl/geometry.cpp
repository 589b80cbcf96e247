/*
 * Keeps indexed triangle meshes and a shared uniform block in OpenGL buffers. AddStream records in
 * the vertex array how each vertex buffer is read, SetVertices and SetIndices copy bytes to the
 * device, and Draw then needs only that vertex array. Streams are declared before they are filled.
 * Filling a buffer again keeps its name, so the recorded layout stays valid.
 */
#include "engine/render/gl/geometry.h"

#include <GLES3/gl3.h>

namespace vf::gl {
namespace {

Handle MakeBuffer() {
    GLuint id = 0;
    glGenBuffers(1, &id);
    return {id, [](unsigned name) { glDeleteBuffers(1, &name); }};
}

void Fill(GLenum kind, const Handle& buffer, std::span<const std::byte> bytes, Geometry::Usage usage) {
    glBindBuffer(kind, buffer.Id());
    glBufferData(kind, static_cast<GLsizeiptr>(bytes.size()), bytes.data(),
                 usage == Geometry::Usage::Static ? GL_STATIC_DRAW : GL_STREAM_DRAW);
}

// NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes an offset into a buffer as a pointer.
const void* AsOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

GLenum StorageOf(AttributeType type) {
    switch (type) {
        case AttributeType::Float:
            return GL_FLOAT;
        case AttributeType::HalfFloat:
            return GL_HALF_FLOAT;
        case AttributeType::NormalizedShort:
            return GL_UNSIGNED_SHORT;
        // Byte and NormalizedByte share this storage; IsNormalized decides whether a stored 255
        // reaches the shader as 255.0 or as 1.0.
        default:
            return GL_UNSIGNED_BYTE;
    }
}

bool IsNormalized(AttributeType type) {
    return type == AttributeType::NormalizedByte || type == AttributeType::NormalizedShort;
}

}  // namespace

Geometry::Geometry(Usage usage) : usage_(usage), indices_(MakeBuffer()) {
    GLuint id = 0;
    glGenVertexArrays(1, &id);
    array_ = Handle(id, [](unsigned name) { glDeleteVertexArrays(1, &name); });
}

int Geometry::AddStream(std::size_t stride, std::initializer_list<Attribute> attributes) {
    glBindVertexArray(array_.Id());
    // glVertexAttribPointer ties an attribute to the array buffer bound at that moment, so the new
    // buffer must be bound before the loop.
    glBindBuffer(GL_ARRAY_BUFFER, streams_.emplace_back(MakeBuffer()).Id());
    for (const Attribute& attribute : attributes) {
        const auto location = static_cast<GLuint>(attribute.location);
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, attribute.components, StorageOf(attribute.type), IsNormalized(attribute.type),
                              static_cast<GLsizei>(stride), AsOffset(attribute.offset));
    }
    return static_cast<int>(streams_.size()) - 1;
}

void Geometry::SetVertices(int stream, std::span<const std::byte> bytes) {
    // A stream number that AddStream never returned makes at() throw std::out_of_range.
    Fill(GL_ARRAY_BUFFER, streams_.at(stream), bytes, usage_);
}

void Geometry::SetIndices(std::span<const std::byte> bytes, std::size_t indexSize) {
    // The index buffer binding belongs to the bound vertex array. Without this line the indices
    // would attach to whichever array was bound last.
    glBindVertexArray(array_.Id());
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices_, bytes, usage_);
    indexCount_ = bytes.size() / indexSize;
    indexSize_ = indexSize;
}

void Geometry::Draw(std::size_t firstIndex, std::size_t indexCount) const {
    if (indexCount == 0) return;
    glBindVertexArray(array_.Id());
    // The start is given in bytes: index 6 lies at offset 12 with 16-bit indices and at 24 with
    // 32-bit ones.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount),
                   indexSize_ == sizeof(std::uint16_t) ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                   AsOffset(firstIndex * indexSize_));
}

FrameBlock::FrameBlock() : buffer_(MakeBuffer()) {}

void FrameBlock::Set(std::span<const std::byte> bytes) {
    Fill(GL_UNIFORM_BUFFER, buffer_, bytes, Geometry::Usage::Changing);
    glBindBufferBase(GL_UNIFORM_BUFFER, kBinding, buffer_.Id());
}

}  // namespace vf::gl
