#include "engine/canvas/text/font.h"

#include <ft2build.h>

#include <stdexcept>

#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_MODULE_H

namespace vf {

struct Font::Face {
    Face() = default;
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    ~Face() { FT_Done_FreeType(library); }

    float ToEms(FT_Pos units) const { return static_cast<float>(units) / face->units_per_EM; }

    FT_Library library = nullptr;
    FT_Face face = nullptr;  // Freed with the library.
};

Font::Font(const std::string& path) : face_(std::make_unique<Face>()) {
    if (FT_Init_FreeType(&face_->library) != 0 || FT_New_Face(face_->library, path.c_str(), 0, &face_->face) != 0) {
        throw std::runtime_error("cannot open the font " + path);
    }
    FT_Property_Set(face_->library, "bsdf", "spread", &kReachPixels);
    FT_Set_Pixel_Sizes(face_->face, 0, kPixelsPerEm);
    FT_Load_Char(face_->face, 'H', FT_LOAD_NO_SCALE);
    capitalHeight_ = face_->ToEms(face_->face->glyph->metrics.horiBearingY);
}

Font::~Font() = default;

float Font::Advance(char32_t code) const {
    FT_Fixed advance = 0;
    FT_Get_Advance(face_->face, FT_Get_Char_Index(face_->face, code), FT_LOAD_NO_SCALE, &advance);
    return face_->ToEms(advance);
}

bool Font::Has(char32_t code) const { return FT_Get_Char_Index(face_->face, code) != 0; }

Font::GlyphPicture Font::Draw(char32_t code) const {
    // Distances taken from a bitmap cost a fraction of those taken from the curves, and are not
    // misled by contours that overlap.
    if (FT_Load_Char(face_->face, code, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) return {};
    FT_GlyphSlot glyph = face_->face->glyph;
    if (glyph->bitmap.width == 0 || FT_Render_Glyph(glyph, FT_RENDER_MODE_SDF) != 0) return {};

    GlyphPicture picture;
    picture.size = glm::ivec2(glyph->bitmap.width, glyph->bitmap.rows);
    picture.topLeft = glm::ivec2(glyph->bitmap_left, glyph->bitmap_top);
    for (int y = 0; y < picture.size.y; ++y) {
        const std::uint8_t* row = glyph->bitmap.buffer + std::ptrdiff_t{y} * glyph->bitmap.pitch;
        picture.distances.insert(picture.distances.end(), row, row + picture.size.x);
    }
    return picture;
}

}  // namespace vf
