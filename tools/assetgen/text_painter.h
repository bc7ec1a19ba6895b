#pragma once
// Writes labels on placeholder pictures with FreeType: wrapped at blanks and "\n" (up to three
// lines) before it is shrunk, centred. One painter per thread (FreeType faces are not shared).
#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>
#include <vector>

#include "canvas.h"

namespace assetgen {

// The smallest height of a capital letter, in stage pixels, that a player reads without effort.
constexpr double kMinStageLetterHeight = 9;

// One label as it was drawn, in the picture's own pixels.
struct DrawnLabel {
    std::string text;
    int size = 0;             // pixel size of the face
    double letterHeight = 0;  // height of a capital letter
    bool fits = false;        // false: clipped to its box at the smallest size allowed
    Rect box;                 // where it was written
};

class TextPainter {
  public:
    // `faces`: file names, the first is the main face, the others fill in missing characters.
    explicit TextPainter(const std::vector<std::string>& faces);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    // Draws `text` centred in `box` at the largest size up to maxSize that fits, wrapping it to
    // two or three lines before making it smaller (not below minSize; then it is clipped to the
    // box). Returns the size used, 0 when nothing was drawn.
    int drawFitted(Canvas& canvas, const Rect& box, const std::string& text, Rgba colour,
                   int maxSize, int minSize = 7);

    // The smallest size whose capital letters are at least `height` pixels high.
    int sizeForLetterHeight(double height);
    double letterHeight(int size);

    // Every label drawn from now on is appended to `record` (null: none is kept).
    void recordInto(std::vector<DrawnLabel>* record) { record_ = record; }

    // Width in pixels of one line at `size`.
    int lineWidth(const std::u32string& line, int size);

  private:
    struct Glyph {
        FT_Face face;
        FT_UInt index;
    };
    Glyph glyphFor(char32_t cp);
    std::vector<std::u32string> wrap(const std::u32string& text, int size, double width,
                                     bool& fits);
    void setSize(int size);

    FT_Library library_ = nullptr;
    std::vector<FT_Face> faces_;
    int size_ = 0;
    std::vector<DrawnLabel>* record_ = nullptr;
};

}  // namespace assetgen
