#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "engine/render/gl/handle.h"

namespace vf::gl {

enum class AttributeType { Float, HalfFloat, Byte, NormalizedByte, NormalizedShort };

/// Where one input of a vertex shader lies in a vertex structure. The shader always reads floats.
struct Attribute {
    int location = 0;
    int components = 0;
    std::size_t offset = 0;
    AttributeType type = AttributeType::Float;
};

/// Indexed triangles on the device, in one or more parallel streams of vertices.
class Geometry {
public:
    enum class Usage { Static, Changing };

    explicit Geometry(Usage usage = Usage::Static);

    /// Declares the next stream and returns its number.
    int AddStream(std::size_t stride, std::initializer_list<Attribute> attributes);
    void SetVertices(int stream, std::span<const std::byte> bytes);
    void SetIndices(std::span<const std::uint32_t> indices) { SetIndices(std::as_bytes(indices), sizeof(indices[0])); }
    /// Half the memory, for up to 65,536 vertices.
    void SetIndices(std::span<const std::uint16_t> indices) { SetIndices(std::as_bytes(indices), sizeof(indices[0])); }

    void Draw() const { Draw(0, indexCount_); }
    void Draw(std::size_t firstIndex, std::size_t indexCount) const;
    std::size_t TriangleCount() const { return indexCount_ / 3; }

private:
    void SetIndices(std::span<const std::byte> bytes, std::size_t indexSize);

    Usage usage_;
    Handle array_;
    Handle indices_;
    std::vector<Handle> streams_;
    std::size_t indexCount_ = 0;
    std::size_t indexSize_ = sizeof(std::uint32_t);
};

/// Values that every shader sees through its uniform block `Frame`.
class FrameBlock {
public:
    static constexpr unsigned kBinding = 0;

    FrameBlock();
    void Set(std::span<const std::byte> bytes);

private:
    Handle buffer_;
};

}  // namespace vf::gl
