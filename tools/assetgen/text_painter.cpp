/*
 * Measures, wraps and draws UTF-8 text on a canvas with FreeType. The faces form an ordered list:
 * the first sets line spacing and letter height, the later ones supply characters it lacks. One
 * pixel size is current for all faces at a time, and measuring changes it, so code that reads face
 * metrics must set the size first. The main routine tries sizes from large to small until the
 * wrapped text fits its box, then centres and clips it.
 */
#include "text_painter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "face_locator.h"
#include "platform/utf8.h"

namespace assetgen {

TextPainter::TextPainter(const std::vector<std::string>& faces) {
    if (FT_Init_FreeType(&library_)) throw std::runtime_error("FreeType init failed");
    for (const auto& name : faces) {
        FT_Face face = nullptr;
        if (FT_New_Face(library_, locateFace(name).c_str(), 0, &face))
            throw std::runtime_error("cannot open font " + name);
        faces_.push_back(face);
    }
    if (faces_.empty()) throw std::runtime_error("TextPainter needs a face");
}

// Faces go first: closing the library also frees what belongs to it, and a face closed afterwards
// would already be gone.
TextPainter::~TextPainter() {
    for (FT_Face f : faces_) FT_Done_Face(f);
    FT_Done_FreeType(library_);
}

void TextPainter::setSize(int size) {
    if (size == size_) return;
    for (FT_Face f : faces_) FT_Set_Pixel_Sizes(f, 0, FT_UInt(size));
    size_ = size;
}

TextPainter::Glyph TextPainter::glyphFor(char32_t cp) {
    for (FT_Face f : faces_) {
        FT_UInt idx = FT_Get_Char_Index(f, FT_ULong(cp));
        if (idx) return {f, idx};
    }
    // Glyph 0 is the face's sign for a missing character, so a gap shows up in the picture instead
    // of vanishing.
    return {faces_.front(), 0};
}

int TextPainter::lineWidth(const std::u32string& line, int size) {
    setSize(size);
    long w = 0;
    for (char32_t cp : line) {
        Glyph g = glyphFor(cp);
        if (FT_Load_Glyph(g.face, g.index, FT_LOAD_DEFAULT)) continue;
        w += g.face->glyph->advance.x;
    }
    // Advances come in 64ths of a pixel; the sum is rounded up so that a line is not judged
    // narrower than it is: 641 gives 11 pixels, 640 gives 10.
    return int((w + 63) / 64);
}

std::vector<std::u32string> TextPainter::wrap(const std::u32string& text, int size, double width,
                                              bool& fits) {
    fits = true;
    std::vector<std::u32string> lines;
    std::size_t start = 0;
    // The test lets start equal the size, so empty text and a final newline still give an empty
    // line.
    while (start <= text.size()) {
        std::size_t nl = text.find(U'\n', start);
        std::u32string para =
            text.substr(start, nl == std::u32string::npos ? std::u32string::npos : nl - start);
        // Greedy word wrap of one paragraph.
        std::vector<std::u32string> words;
        std::size_t p = 0;
        while (p < para.size()) {
            std::size_t sp = para.find(U' ', p);
            if (sp == std::u32string::npos) sp = para.size();
            if (sp > p) words.push_back(para.substr(p, sp - p));
            p = sp + 1;
        }
        std::u32string current;
        for (const auto& w : words) {
            // Words are not split: one that is too wide keeps its line and only clears `fits`,
            // which tells the caller to try a smaller size.
            if (lineWidth(w, size) > width) fits = false;
            std::u32string trial = current.empty() ? w : current + U' ' + w;
            if (!current.empty() && lineWidth(trial, size) > width) {
                lines.push_back(current);
                current = w;
            } else {
                current = trial;
            }
        }
        lines.push_back(current);
        if (nl == std::u32string::npos) break;
        start = nl + 1;
    }
    return lines;
}

double TextPainter::letterHeight(int size) {
    setSize(size);
    FT_Face main = faces_.front();
    FT_UInt h = FT_Get_Char_Index(main, 'H');
    if (!h || FT_Load_Glyph(main, h, FT_LOAD_DEFAULT)) return size * 0.73;
    return main->glyph->metrics.height / 64.0;
}

int TextPainter::sizeForLetterHeight(double height) {
    int size = 4;
    while (size < 200 && letterHeight(size) < height) ++size;
    return size;
}

int TextPainter::drawFitted(Canvas& canvas, const Rect& box, const std::string& text, Rgba colour,
                            int maxSize, int minSize) {
    if (text.empty()) return 0;
    if (box.w < 4 || box.h < 4) {
        if (record_) record_->push_back(DrawnLabel{text, 0, 0, false, box});
        return 0;
    }
    std::u32string u;
    for (char32_t cp : plat::decodeUtf8(text)) u.push_back(cp);
    // The largest size at which the text fits, its lines wrapped at blanks: a label on two or
    // three lines reads better than one squeezed line.
    const std::size_t given = std::size_t(std::count(u.begin(), u.end(), U'\n')) + 1;
    const std::size_t mostLines = std::max<std::size_t>(3, given);
    int size = 0;
    std::vector<std::u32string> lines;
    // A minSize above maxSize wins: the loop then tries that one size.
    for (int s = std::max(minSize, maxSize); s >= minSize && size == 0; --s) {
        bool fits = false;
        std::vector<std::u32string> wrapped = wrap(u, s, box.w, fits);
        setSize(s);
        double lineH = faces_.front()->size->metrics.height / 64.0;
        if (fits && wrapped.size() <= mostLines && double(wrapped.size()) * lineH <= box.h) {
            size = s;
            lines = std::move(wrapped);
        }
    }
    const bool fitted = size > 0;
    // Too long even at the smallest size: the text is drawn all the same, the clip cuts what
    // sticks out, and the record says it did not fit.
    if (!fitted) {
        size = minSize;
        bool fits = false;
        lines = wrap(u, size, box.w, fits);
    }
    if (record_) record_->push_back(DrawnLabel{text, size, letterHeight(size), fitted, box});
    setSize(size);
    FT_Face main = faces_.front();
    double asc = main->size->metrics.ascender / 64.0;
    double lineH = main->size->metrics.height / 64.0;
    double desc = -main->size->metrics.descender / 64.0;
    double total = (double(lines.size()) - 1) * lineH + asc + desc;
    // This is the first baseline. In a box 40 high, two lines with spacing 14, ascent 11 and
    // descent 3 take 28, which leaves 6 above, so the baselines lie 17 and 31 below its top.
    double y = box.y + (box.h - total) / 2 + asc;
    const Canvas::Clip saved = canvas.clip();
    canvas.intersectClip(int(std::floor(box.x)), int(std::floor(box.y)), int(std::ceil(box.w)),
                         int(std::ceil(box.h)));
    for (const auto& line : lines) {
        double x = box.x + (box.w - lineWidth(line, size)) / 2;
        double pen = std::round(x);
        for (char32_t cp : line) {
            Glyph g = glyphFor(cp);
            if (FT_Load_Glyph(g.face, g.index, FT_LOAD_RENDER)) continue;
            FT_GlyphSlot slot = g.face->glyph;
            const FT_Bitmap& bm = slot->bitmap;
            // Bitmaps in other formats are not drawn, but their advance still counts, so the
            // letters after them keep their measured places.
            if (bm.pixel_mode == FT_PIXEL_MODE_GRAY)
                canvas.blitCoverage(bm.buffer, int(bm.width), int(bm.rows), bm.pitch,
                                    int(pen) + slot->bitmap_left,
                                    int(std::round(y)) - slot->bitmap_top, colour);
            pen += slot->advance.x / 64.0;
        }
        y += lineH;
    }
    canvas.restoreClip(saved);
    return size;
}

}  // namespace assetgen
