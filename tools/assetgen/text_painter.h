#pragma once
// Writes labels on placeholder pictures with FreeType: wrapped at blanks and "\n", shrunk until
// the text fits its box, centred. One painter per thread (FreeType faces are not shared).
#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>
#include <vector>

#include "canvas.h"

namespace assetgen {

class TextPainter {
public:
    // `faces`: file names, the first is the main face, the others fill in missing characters.
    explicit TextPainter(const std::vector<std::string>& faces);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    // Draws `text` centred in `box` at the largest size up to maxSize that fits (not below
    // minSize; then it is clipped to the box). Returns the size used, 0 when nothing was drawn.
    int drawFitted(Canvas& canvas, const Rect& box, const std::string& text, Rgba colour, int maxSize,
                   int minSize = 7);

    // Width in pixels of one line at `size`.
    int lineWidth(const std::u32string& line, int size);

private:
    struct Glyph {
        FT_Face face;
        FT_UInt index;
    };
    Glyph glyphFor(char32_t cp);
    std::vector<std::u32string> wrap(const std::u32string& text, int size, double width, bool& fits);
    void setSize(int size);

    FT_Library library_ = nullptr;
    std::vector<FT_Face> faces_;
    int size_ = 0;
};

}  // namespace assetgen
