/*
 * Renders SVG text into premultiplied RGBA pixels with librsvg and Cairo, reads single pixels and
 * writes PNG files. FromSvg lets Cairo draw straight into the bitmap's own memory, then reorders
 * the channels and flips the rows in place. SavePng undoes both the premultiplying and the row
 * order for the file, working on a copy so that the bitmap stays as it is.
 */
#include "engine/render/bitmap.h"

#include <librsvg/rsvg.h>
#include <stb/stb_image_write.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace vf {
namespace {

constexpr std::size_t kChannels = 4;

template <class T, class Release>
auto Own(T* pointer, Release release) {
    return std::unique_ptr<T, Release>(pointer, release);
}

[[noreturn]] void ThrowSvgError(GError* error) {
    // Frees the error once the exception has copied its message. A null error is allowed and
    // selects the fixed text.
    const auto owned = Own(error, g_error_free);
    throw std::runtime_error(std::string("bad SVG: ") + (error ? error->message : "it has no size in pixels"));
}

auto ParseSvg(const std::string& svg) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (!handle) ThrowSvgError(error);
    return Own(handle, g_object_unref);
}

/// Cairo keeps a pixel as one number, 0xAARRGGBB.
void ReorderFromCairo(std::vector<std::uint8_t>& pixels) {
    for (std::size_t i = 0; i < pixels.size(); i += kChannels) {
        std::uint32_t argb = 0;
        // Copying into a number makes the shifts independent of the machine's byte order:
        // 0x80402010 becomes the bytes 40, 20, 10, 80 in hex.
        std::memcpy(&argb, &pixels[i], kChannels);
        pixels[i] = static_cast<std::uint8_t>(argb >> 16);
        pixels[i + 1] = static_cast<std::uint8_t>(argb >> 8);
        pixels[i + 2] = static_cast<std::uint8_t>(argb);
        pixels[i + 3] = static_cast<std::uint8_t>(argb >> 24);
    }
}

void FlipRows(Bitmap& bitmap) {
    const auto row = [&](int y) { return bitmap.pixels.data() + kChannels * bitmap.size.x * y; };
    // Stops at half the height: of 5 rows, 0 swaps with 4 and 1 with 3, while row 2 stays.
    for (int y = 0; y < bitmap.size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(bitmap.size.y - 1 - y));
}

void Unpremultiply(std::vector<std::uint8_t>& pixels) {
    for (std::size_t i = 0; i < pixels.size(); i += kChannels) {
        // At least 1, so that a fully transparent pixel does not divide by zero.
        const int alpha = std::max<int>(pixels[i + 3], 1);
        for (std::size_t k = i; k < i + 3; ++k) {
            // A channel of 64 at alpha 128 becomes 64 * 255 / 128 = 127. The cap holds channels
            // that exceed their alpha.
            pixels[k] = static_cast<std::uint8_t>(std::min(pixels[k] * 255 / alpha, 255));
        }
    }
}

}  // namespace

IVec2 Bitmap::SizeOfSvg(const std::string& svg) {
    double width = 0;
    double height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(ParseSvg(svg).get(), &width, &height)) ThrowSvgError(nullptr);
    return {RoundToInt(width), RoundToInt(height)};
}

Bitmap Bitmap::FromSvg(const std::string& svg, IVec2 size) {
    Bitmap bitmap{size, std::vector<std::uint8_t>(kChannels * size.x * size.y)};
    // The surface only borrows the pixels, so the vector must not be resized while it is in use.
    const auto surface = Own(cairo_image_surface_create_for_data(bitmap.pixels.data(), CAIRO_FORMAT_ARGB32, size.x,
                                                                 size.y, size.x * static_cast<int>(kChannels)),
                             cairo_surface_destroy);
    const auto painter = Own(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle area{0, 0, static_cast<double>(size.x), static_cast<double>(size.y)};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(ParseSvg(svg).get(), painter.get(), &area, &error)) ThrowSvgError(error);
    // Cairo may hold back drawing until the flush, which therefore precedes any direct access to
    // the pixels.
    cairo_surface_flush(surface.get());
    ReorderFromCairo(bitmap.pixels);
    FlipRows(bitmap);
    return bitmap;
}

Color Bitmap::At(int x, int y) const {
    // Row 0 is the bottom one. The colour returned is still premultiplied.
    const std::size_t first = kChannels * (static_cast<std::size_t>(y) * size.x + x);
    const auto channel = [&](std::size_t index) { return static_cast<float>(pixels.at(first + index)) / 255; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

void Bitmap::SavePng(const std::string& file) const {
    std::vector<std::uint8_t> straight = pixels;
    Unpremultiply(straight);
    const int stride = size.x * static_cast<int>(kChannels);
    // PNG wants the top row first, which is last in memory, so the stride is negative: a 2 by 3
    // picture is read from bytes 16, 8 and 0.
    const std::uint8_t* topRow = straight.data() + straight.size() - stride;
    if (!stbi_write_png(file.c_str(), size.x, size.y, kChannels, topRow, -stride)) {
        throw std::runtime_error("cannot write " + file);
    }
}

}  // namespace vf
