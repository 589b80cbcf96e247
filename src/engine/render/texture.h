#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/data/asset.h"
#include "engine/render/bitmap.h"
#include "engine/render/gl/target.h"

namespace vf {

/// A picture for materials and the canvas, with premultiplied colours and its origin at the bottom left.
class Texture : public Asset {
    VF_TYPE(Texture, Asset)
public:
    /// In pixels. Needs no OpenGL.
    virtual IVec2 Size() const = 0;
    /// Made on first use, so call it only while drawing.
    virtual const gl::Texture& Device() const = 0;
};

/// A texture that is painted in memory, once.
class PixelTexture : public Texture {
    VF_TYPE(PixelTexture, Texture)
public:
    gl::Wrap wrap = gl::Wrap::Clamp;

    const gl::Texture& Device() const override;

protected:
    virtual Bitmap Paint() const = 0;
    /// Textures with the same likeness look the same, and share one copy on the device. Empty for none.
    virtual std::string Likeness() const { return {}; }

private:
    mutable std::shared_ptr<const gl::Texture> device_;
};

/// A drawing. Any SVG file in the data folder is one, named by its path without the extension.
class SvgTexture : public PixelTexture {
    VF_TYPE(SvgTexture, PixelTexture)
public:
    std::string svg;                             ///< The document. Data may name a `file` instead.
    Vec2 size{0};                                ///< Pixels; zero takes the document's own.
    std::map<std::string, std::string> replace;  ///< Texts to swap in the document, such as colours.

    IVec2 Size() const override;

protected:
    void Load(const Value& source, Loader& loader) override;

private:
    Bitmap Paint() const override;
    std::string Likeness() const override;

    mutable std::optional<IVec2> ownSize_;
};

/// A texture that a camera draws into.
class RenderTexture : public Texture {
    VF_TYPE(RenderTexture, Texture)
public:
    Vec2 size{256};  ///< Pixels.

    IVec2 Size() const override { return size; }
    const gl::Texture& Device() const override { return Target().Picture(); }
    /// Transparent until something is drawn.
    gl::Target& Target() const;
    /// Whether it is on the device yet, which only drawing brings about.
    bool IsMade() const { return target_.has_value(); }

private:
    mutable std::optional<gl::Target> target_;
};

}  // namespace vf
