/*
 * Centres a text by its measured width: in a box 200 wide, a text 60 wide starts at 100 - 30 = 70.
 */
#include "frontend/labels.h"

namespace frontend {

void drawCentred(eng::Graphics& g, const std::string& text, double width, double top) {
    g.drawString(text, width / 2 - g.textWidth(text) / 2.0, top);
}

}  // namespace frontend
