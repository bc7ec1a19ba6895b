/*
 * Renders the characters a font needs into one atlas image and writes the text descriptor that
 * locates them there. textCharacters reads the characters of a text, fontCharacters adds ASCII and
 * sorts them, and buildBitmapFont renders, packs, copies and describes the glyphs. Its later
 * passes share one glyph list, so the positions in the descriptor match the pixels.
 */
#include "bitmap_font_builder.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "face_locator.h"
#include "platform/utf8.h"

namespace assetgen {

namespace {

constexpr char32_t kByteOrderMark = 0xFEFF;

struct RenderedGlyph {
    char32_t cp = 0;
    int w = 0, h = 0;
    int xoffset = 0, yoffset = 0, xadvance = 0;
    std::vector<std::uint8_t> coverage;  // w * h
    int x = 0, y = 0;                    // place in the image
};

// Owns the FreeType library and one face. It cannot be copied, since both copies would release the
// same handles.
class Face {
  public:
    Face(const std::string& file, int size) {
        if (FT_Init_FreeType(&lib_)) throw std::runtime_error("FreeType init failed");
        if (FT_New_Face(lib_, locateFace(file).c_str(), 0, &face_)) {
            // The destructor does not run when the constructor throws, so the library is released
            // here.
            FT_Done_FreeType(lib_);
            throw std::runtime_error("cannot open font " + file);
        }
        FT_Set_Pixel_Sizes(face_, 0, FT_UInt(size));
    }
    ~Face() {
        FT_Done_Face(face_);
        FT_Done_FreeType(lib_);
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    FT_Face get() const { return face_; }

  private:
    FT_Library lib_ = nullptr;
    FT_Face face_ = nullptr;
};

// 300 gives 512. Above 8192 the result stays 8192, and a larger atlas grows in height only.
unsigned nextPowerOfTwo(double v) {
    unsigned p = 128;
    while (p < v && p < 8192) p *= 2;
    return p;
}

}  // namespace

std::vector<char32_t> fontCharacters(const std::vector<char32_t>& textCharacters) {
    std::vector<char32_t> cps;
    for (char32_t c = 0x20; c <= 0x7E; ++c) cps.push_back(c);  // ASCII
    for (char32_t c : textCharacters)
        if (c >= 0x20 && c != 0x7F) cps.push_back(c);
    cps.push_back(kByteOrderMark);
    std::sort(cps.begin(), cps.end());
    cps.erase(std::unique(cps.begin(), cps.end()), cps.end());
    return cps;
}

std::vector<char32_t> textCharacters(const std::string& text) {
    std::vector<char32_t> in = plat::decodeUtf8(text), out;
    auto hex = [](char32_t c) { return c < 0x80 && std::isxdigit(int(c)); };
    for (std::size_t i = 0; i < in.size(); ++i) {
        // The bound asks for all six characters: "~x00E8" becomes U+00E8, while a cut-off "~x12"
        // stays as plain characters.
        if (in[i] == '~' && i + 5 < in.size() && in[i + 1] == 'x' && hex(in[i + 2]) &&
            hex(in[i + 3]) && hex(in[i + 4]) && hex(in[i + 5])) {
            std::string digits{char(in[i + 2]), char(in[i + 3]), char(in[i + 4]), char(in[i + 5])};
            out.push_back(char32_t(std::stoul(digits, nullptr, 16)));
            i += 5;
            continue;
        }
        if (in[i] != '\r' && in[i] != '\n') out.push_back(in[i]);
    }
    return out;
}

BitmapFontFiles buildBitmapFont(const FontSpec& font, const std::vector<char32_t>& texts) {
    Face holder(font.face, font.size);
    FT_Face face = holder.get();
    // FreeType metrics are in 64ths of a pixel and the descender is normally negative: 1188 and
    // -300 give an ascent of 19, a descent of 5 and a line height of 24.
    const int ascent = int(std::ceil(face->size->metrics.ascender / 64.0));
    const int descent = int(std::ceil(-face->size->metrics.descender / 64.0));
    const int lineHeight = ascent + descent;

    std::vector<RenderedGlyph> glyphs;
    double area = 0;
    for (char32_t cp : fontCharacters(texts)) {
        RenderedGlyph g;
        g.cp = cp;
        if (cp == kByteOrderMark) {  // draws nothing and takes no room
            glyphs.push_back(g);
            continue;
        }
        FT_UInt index = FT_Get_Char_Index(face, FT_ULong(cp));
        // Index 0 means the face lacks the character; it is left out rather than drawn as the
        // missing-glyph box.
        if (index == 0) continue;
        if (FT_Load_Glyph(face, index, FT_LOAD_RENDER)) continue;
        FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bm = slot->bitmap;
        if (bm.pixel_mode != FT_PIXEL_MODE_GRAY && bm.rows > 0) continue;
        g.w = int(bm.width);
        g.h = int(bm.rows);
        g.xoffset = slot->bitmap_left;
        // bitmap_top counts up from the baseline, yoffset down from the line's top: ascent 19 and
        // top 14 give 5.
        g.yoffset = ascent - slot->bitmap_top;
        g.xadvance = int((slot->advance.x + 32) >> 6);
        g.coverage.resize(std::size_t(g.w) * std::size_t(g.h));
        // Copied now because the next FT_Load_Glyph reuses the slot; rows are read by pitch, which
        // may exceed the width, and stored without padding.
        for (int y = 0; y < g.h; ++y)
            for (int x = 0; x < g.w; ++x)
                g.coverage[std::size_t(y) * std::size_t(g.w) + std::size_t(x)] =
                    bm.buffer[y * bm.pitch + x];
        area += (g.w + 1.0) * (g.h + 1.0);
        glyphs.push_back(std::move(g));
    }
    // 96 is the 95 printable ASCII characters plus U+FEFF.
    if (glyphs.size() < 96) throw std::runtime_error(font.face + " lacks the basic characters");

    // Shelf packing in code-point order, one pixel apart.
    const int width = int(nextPowerOfTwo(std::sqrt(area * 1.15)));
    int penX = 1, penY = 1, shelf = 0;
    for (auto& g : glyphs) {
        if (g.w == 0 || g.h == 0) continue;
        if (penX + g.w + 1 > width) {
            penX = 1;
            penY += shelf + 1;
            shelf = 0;
        }
        g.x = penX;
        g.y = penY;
        penX += g.w + 1;
        shelf = std::max(shelf, g.h);
    }
    // Rounded up to a multiple of 4: penY 100 and shelf 20 give 121, then 124.
    const int height = ((penY + shelf + 1) + 3) / 4 * 4;

    BitmapFontFiles out;
    out.image = Canvas(width, height);
    // White even where transparent, so that smoothing during scaling mixes no dark colour into the
    // edges.
    out.image.fill(Rgba{255, 255, 255, 0});
    for (const auto& g : glyphs)
        for (int y = 0; y < g.h; ++y)
            for (int x = 0; x < g.w; ++x)
                out.image.set(g.x + x, g.y + y,
                              Rgba{255, 255, 255,
                                   g.coverage[std::size_t(y) * std::size_t(g.w) + std::size_t(x)]});

    std::string family = face->family_name ? face->family_name : font.face;
    std::string style = face->style_name ? face->style_name : "";
    if (!style.empty() && style != "Book" && style != "Regular") family += " " + style;
    std::ostringstream d;
    d << "info face=\"" << family << "\" size=" << font.size << "\n";
    d << "common lineHeight=" << lineHeight << " base=" << ascent << " scaleW=" << width
      << " scaleH=" << height << "\n";
    for (const auto& g : glyphs) {
        d << "char id=" << std::uint32_t(g.cp) << " x=" << g.x << " y=" << g.y << " width=" << g.w
          << " height=" << g.h << " xoffset=" << g.xoffset << " yoffset=" << g.yoffset
          << " xadvance=" << g.xadvance << "\n";
    }
    out.descriptor = d.str();
    out.glyphs = int(glyphs.size());
    return out;
}

}  // namespace assetgen
