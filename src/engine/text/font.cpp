/*
 * Turns letters into advances and coverage bitmaps with FreeType. A letter is looked up once in
 * two faces, the first being preferred, and the face, glyph index and advance found are
 * remembered, so that measuring and rasterising agree on which face supplies it. The size is set
 * on the face anew for each bitmap, since letters of different sizes share it.
 */
#include "engine/text/font.h"

#include "engine/runtime/assets.h"
#include "engine/text/utf8.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <array>
#include <stdexcept>
#include <unordered_map>

namespace cog {
namespace {

/// FreeType counts in 64ths of a pixel.
FT_F26Dot6 ToFixed(float pixels) {
    return std::lround(pixels * 64);
}

void CopyBitmap(const FT_BitmapGlyphRec& from, GlyphBitmap& to) {
    to.size = {from.bitmap.width, from.bitmap.rows};
    // FreeType gives the top edge above the baseline, so the height is taken off to get the lower
    // one: a top of 10 with 12 rows puts the corner at -2, as for a letter with a descender.
    to.corner = {from.left, from.top - to.size.y};
    for (int row = 0; row < to.size.y; ++row) {
        // Rows are `pitch` bytes apart, which can be more than the width, so they are copied one
        // by one to leave the padding out.
        const unsigned char* start = from.bitmap.buffer + row * from.bitmap.pitch;
        to.coverage.insert(to.coverage.end(), start, start + to.size.x);
    }
}

} // namespace

struct Font::Faces {
    struct Glyph {
        FT_Face face;
        FT_UInt index;
        float advance;
    };

    Faces() {
        if (FT_Init_FreeType(&library) != 0 || FT_Stroker_New(library, &stroker) != 0)
            throw std::runtime_error("FreeType cannot be started");
    }

    ~Faces() {
        // The stroker goes first, since it was made from the library; the library then closes the
        // faces that are still open.
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }

    FT_Face Open(std::string_view asset) const {
        const std::string path = AssetPath(asset).string();
        FT_Face face = nullptr;
        if (FT_New_Face(library, path.c_str(), 0, &face) != 0)
            throw std::runtime_error("cannot read the font " + path);
        return face;
    }

    const Glyph& Find(char32_t letter) {
        const auto known = glyphs.find(letter);
        // The reference stays valid while other letters are added, because an unordered map does
        // not move its elements.
        return known != glyphs.end() ? known->second : glyphs[letter] = LookUp(letter);
    }

    Glyph LookUp(char32_t letter) const {
        for (FT_Face face : byPreference) {
            if (const FT_UInt index = FT_Get_Char_Index(face, letter)) {
                FT_Fixed advance = 0;
                // Unscaled advances are in font units, so 600 in a face with 1000 units per em
                // becomes 0.6 em at any size.
                FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
                return {face, index, static_cast<float>(advance) / face->units_per_EM};
            }
        }
        // A letter that neither face has borrows the replacement letter's glyph. If that is
        // lacking too, glyph 0 with an advance of one em ends the recursion.
        return letter == replacementLetter ? Glyph{byPreference[0], 0, 1} : LookUp(replacementLetter);
    }

    FT_Library library = nullptr;
    FT_Stroker stroker = nullptr;
    std::array<FT_Face, 2> byPreference{};
    std::unordered_map<char32_t, Glyph> glyphs;
};

Font::Font() : faces(std::make_unique<Faces>()) {
    faces->byPreference = {faces->Open("fonts/Mplus2-Black.otf"), faces->Open("fonts/DejaVuSans-Bold.ttf")};
}

Font::~Font() = default;

Font& Font::Shared() {
    static Font font;
    return font;
}

float Font::Advance(char32_t letter) {
    return faces->Find(letter).advance;
}

void Font::Rasterize(char32_t letter, float em, float outline, GlyphBitmap& bitmap) {
    // Emptied first, so that a failure below leaves an empty bitmap and not the previous letter.
    bitmap.size = {};
    bitmap.coverage.clear();
    const Faces::Glyph& source = faces->Find(letter);
    FT_Glyph glyph = nullptr;
    // At 72 dots per inch a point is a pixel, so `em` is passed on as it is.
    if (FT_Set_Char_Size(source.face, 0, ToFixed(em), 72, 72) != 0 ||
        FT_Load_Glyph(source.face, source.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(source.face->glyph, &glyph) != 0)
        return;
    if (outline > 0) {
        FT_Stroker_Set(faces->stroker, ToFixed(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                       0);
        // Takes the outer border only, which renders as the filled, grown shape, and frees the
        // plain glyph it replaces.
        FT_Glyph_StrokeBorder(&glyph, faces->stroker, false, true);
    }
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0)
        CopyBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph), bitmap);
    FT_Done_Glyph(glyph);
}

} // namespace cog
