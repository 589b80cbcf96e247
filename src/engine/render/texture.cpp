/*
 * Paints pictures in memory and puts them on the device when they are first asked for. A pixel
 * texture makes a key from its wrap mode and likeness, looks in the world's shared table for a
 * live copy under that key, and paints and uploads only when there is none. An SVG texture
 * supplies size, bitmap and likeness from its text after replacements, while a render texture owns
 * a target that starts out cleared.
 */
#include "engine/render/texture.h"

#include "engine/base/text.h"
#include "engine/data/describe.h"
#include "engine/scene/asset_store.h"
#include "engine/scene/world.h"

namespace vf {
namespace {

/// In one pass, so that a replacement is never replaced in its turn.
std::string Replaced(std::string_view text, const std::map<std::string, std::string>& swaps) {
    // With swaps of a to b and b to c, "ab" becomes "bc". Where two keys fit at one place the
    // first in map order wins, so "re" beats "red". An empty key is passed over, since it would
    // fit everywhere and the loop would never advance.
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

/// The world's painted textures on the device, by likeness. Many figures wear the same face.
class SharedPictures {
public:
    std::shared_ptr<const gl::Texture> Find(const std::string& likeness) const {
        const auto found = pictures_.find(likeness);
        return found == pictures_.end() ? nullptr : found->second.lock();
    }
    void Add(const std::string& likeness, const std::shared_ptr<const gl::Texture>& picture) {
        pictures_[likeness] = picture;
    }

private:
    // Weak, so a picture goes with the last texture that holds it. Its entry stays behind, and
    // Find returns null for it.
    std::map<std::string, std::weak_ptr<const gl::Texture>> pictures_;
};

}  // namespace

VF_DESCRIBE(Texture) {}

VF_DESCRIBE(PixelTexture) { VF_FIELDS(wrap); }

const gl::Texture& PixelTexture::Device() const {
    if (device_) return *device_;
    const std::string likeness = Likeness();
    // The wrap mode belongs to the key because it is set on the device texture itself.
    const std::string key = likeness.empty() ? likeness : Concat(static_cast<int>(wrap), ' ', likeness);
    auto& shared = World::Current().Get<SharedPictures>();
    if (!key.empty()) device_ = shared.Find(key);
    if (device_) return *device_;

    const Bitmap bitmap = Paint();
    device_ = std::make_shared<const gl::Texture>(
        bitmap.size, gl::TextureOptions{.filter = gl::Filter::Mipmapped, .wrap = wrap}, bitmap.pixels);
    if (!key.empty()) shared.Add(key, device_);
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
        // Comes after the fields, so the file wins over an `svg` given beside it.
        svg = *text;
    }
}

IVec2 SvgTexture::Size() const {
    if (!IsZero(size)) return size;
    if (!ownSize_) ownSize_ = Bitmap::SizeOfSvg(svg);
    return *ownSize_;
}

Bitmap SvgTexture::Paint() const { return Bitmap::FromSvg(Replaced(svg, replace), Size()); }

std::string SvgTexture::Likeness() const { return Concat(Size().x, 'x', Size().y, ' ', Replaced(svg, replace)); }

VF_DESCRIBE(RenderTexture) { VF_FIELDS(size); }

gl::Target& RenderTexture::Target() const {
    if (!target_) {
        target_.emplace(Size(), gl::TextureOptions{.filter = gl::Filter::Mipmapped});
        // Four zero bytes a pixel, 262144 for the default 256 by 256.
        target_->Picture().Write({0, 0}, Size(), std::vector<std::uint8_t>(std::size_t{4} * Size().x * Size().y));
    }
    return *target_;
}

}  // namespace vf
