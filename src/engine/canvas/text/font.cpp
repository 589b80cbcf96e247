#include "engine/canvas/text/font.h"

#include <ft2build.h>
#include <hb-ft.h>
#include <hb.h>

#include <stdexcept>

#include FT_FREETYPE_H
#include FT_MODULE_H

namespace vf {

namespace {

// Each character stays one glyph of its own, so that colours and links still go letter by letter.
constexpr hb_feature_t kNoLigatures[] = {{HB_TAG('l', 'i', 'g', 'a'), 0, 0, ~0U},
                                         {HB_TAG('c', 'l', 'i', 'g'), 0, 0, ~0U},
                                         {HB_TAG('d', 'l', 'i', 'g'), 0, 0, ~0U}};

}  // namespace

struct Font::Face {
    Face() = default;
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    ~Face() {
        hb_font_destroy(shaper);
        FT_Done_FreeType(library);
    }

    float ToEms(FT_Pos units) const { return static_cast<float>(units) / face->units_per_EM; }

    FT_Library library = nullptr;
    FT_Face face = nullptr;  // Freed with the library.
    /// Reads the kerning and the substitutions from the typeface's tables, in its own units.
    hb_font_t* shaper = nullptr;
};

Font::Font(const std::string& path) : face_(std::make_unique<Face>()) {
    if (FT_Init_FreeType(&face_->library) != 0 || FT_New_Face(face_->library, path.c_str(), 0, &face_->face) != 0) {
        throw std::runtime_error("cannot open the font " + path);
    }
    FT_Property_Set(face_->library, "bsdf", "spread", &kReachPixels);
    FT_Set_Pixel_Sizes(face_->face, 0, kPixelsPerEm);
    FT_Load_Char(face_->face, 'H', FT_LOAD_NO_SCALE);
    capitalHeight_ = face_->ToEms(face_->face->glyph->metrics.horiBearingY);

    hb_face_t* tables = hb_ft_face_create_referenced(face_->face);
    face_->shaper = hb_font_create(tables);
    hb_face_destroy(tables);
    const int unitsPerEm = face_->face->units_per_EM;
    hb_font_set_scale(face_->shaper, unitsPerEm, unitsPerEm);
}

Font::~Font() = default;

std::vector<Font::Shaped> Font::Shape(std::u32string_view codes) const {
    std::vector<Shaped> shaped(codes.size());
    if (codes.empty()) return shaped;
    hb_buffer_t* buffer = hb_buffer_create();
    const auto length = static_cast<int>(codes.size());
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(codes.data()), length, 0, length);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
    hb_buffer_set_language(buffer, hb_language_from_string("en", -1));
    hb_shape(face_->shaper, buffer, kNoLigatures, std::size(kNoLigatures));

    unsigned int count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, &count);
    for (unsigned int i = 0; i < count; ++i) {
        // Should glyphs still merge, the first character of the cluster carries them.
        Shaped& character = shaped.at(glyphs[i].cluster);
        if (character.advance == 0.0f) character.glyph = glyphs[i].codepoint;
        character.advance += face_->ToEms(places[i].x_advance);
    }
    hb_buffer_destroy(buffer);
    return shaped;
}

bool Font::Has(char32_t code) const { return FT_Get_Char_Index(face_->face, code) != 0; }

Font::GlyphPicture Font::Draw(std::uint32_t glyphIndex) const {
    // Distances taken from a bitmap cost a fraction of those taken from the curves, and are not
    // misled by contours that overlap.
    if (FT_Load_Glyph(face_->face, glyphIndex, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) return {};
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
