#pragma once
// What every teller of the story shares: the rows of the story file of the language and episode
// in force, the fonts each kind of line is drawn in, and the way a row is put in the scene's
// text box `QVedit`.
#include <string>

#include "core/text_rows.h"
#include "engine/engine.h"
#include "engine/value.h"

namespace core {

// LENGUAGE + "testi" + quenmar + ".txt", as the game attributes hold them now.
std::string storyFile(eng::Engine& engine);
// Empties `rows` in place (a list from then on) and fills it with the story file's rows, read
// afresh; a missing file leaves one empty row. `drawableRow` makes a row of it ready to draw.
void readStoryRows(eng::Engine& engine, eng::Value& rows);

// The kinds of line, each drawn in its font of core::kFontTable.
enum class Voice {
    Narration,  // 629 / 630 / 628
    Dialogue,   // 457 / 505 / 502
    Frame,      // 612 / 613 / 615
};
int fontFor(Voice voice, const eng::Value& language);

// Where a row stands in the text box: the x every line is centred on, the top of the first line
// and the width at which a line closes.
struct TextBox {
    double centreX;
    double top;
    double width;
};

// Shows row `index` of the story file in the scene's `QVedit`: reads the file afresh into
// `rows`, puts the row (code-point form) into `shown`, sets the box and `font` (the teller's own
// FONT, copied to the text box), sends `vai` and then sets the text box's opacity to 0.
void tellRow(eng::Scene& scene, long index, const TextBox& box, Voice voice, eng::Value& rows,
             eng::Value& shown, eng::Value& font);

// Sends `stop` to the scene's text box.
void hideText(eng::Scene& scene);

}  // namespace core
