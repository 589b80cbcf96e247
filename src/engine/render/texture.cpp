#include "engine/render/texture.h"

#include "engine/data/describe.h"
#include "engine/scene/asset_store.h"
#include "engine/scene/world.h"

namespace vf {
namespace {

/// In one pass, so that a replacement is never replaced in its turn.
std::string Replaced(std::string_view text, const std::map<std::string, std::string>& swaps) {
    std::string result;
    while (!text.empty()) {
        const auto swap = std::ranges::find_if(
            swaps, [text](const auto& entry) { return !entry.first.empty() && text.starts_with(entry.first); });
        const bool found = swap != swaps.end();
        result += found ? std::string_view(swap->second) : text.substr(0, 1);
        text.remove_prefix(found ? swap->first.size() : 1);
    }
    return result;
}

std::optional<std::string> ReadSvgFile(const std::string& path) {
    return World::Current().Assets().Files().ReadFile(path + ".svg");
}

}  // namespace

VF_DESCRIBE(Texture) {}

VF_DESCRIBE(PixelTexture) { VF_FIELDS(wrap); }

const gl::Texture& PixelTexture::Device() const {
    if (!device_) {
        const Bitmap bitmap = Paint();
        device_.emplace(bitmap.size, gl::TextureOptions{.filter = gl::Filter::Mipmapped, .wrap = wrap}, bitmap.pixels);
    }
    return *device_;
}

VF_DESCRIBE(SvgTexture) {
    type.LoadsFiles(".svg");
    VF_FIELDS(svg, size, replace);
}

void SvgTexture::Load(const Value& source, Loader& loader) {
    if (source.IsNone()) {
        svg = ReadSvgFile(Path()).value_or("");
        return;
    }
    Value fields = source;
    fields.Erase("file");
    PixelTexture::Load(fields, loader);
    if (const Value* file = source.Find("file")) {
        const auto text = ReadSvgFile(file->Text());
        if (!text) file->Fail("there is no such SVG file");
        svg = *text;
    }
}

IVec2 SvgTexture::Size() const {
    if (!IsZero(size)) return size;
    if (!ownSize_) ownSize_ = Bitmap::SizeOfSvg(svg);
    return *ownSize_;
}

Bitmap SvgTexture::Paint() const { return Bitmap::FromSvg(Replaced(svg, replace), Size()); }

VF_DESCRIBE(RenderTexture) { VF_FIELDS(size); }

gl::Target& RenderTexture::Target() const {
    if (!target_) {
        target_.emplace(Size(), gl::TextureOptions{.filter = gl::Filter::Mipmapped});
        target_->Picture().Write({0, 0}, Size(), std::vector<std::uint8_t>(std::size_t{4} * Size().x * Size().y));
    }
    return *target_;
}

}  // namespace vf
