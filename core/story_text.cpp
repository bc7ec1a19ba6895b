/*
 * Carries a row of the story file into the scene's text box. `tellRow` rereads the file, picks the
 * row, sets the box's attributes and font, and then sends `vai`; `hideText` ends the showing with
 * `stop`. File and font both follow the LENGUAGE attribute at the moment of the call, so a
 * language change shows from the next row told.
 */
#include "core/story_text.h"

#include "core/drawn_in_code.h"
#include "engine/text_assets.h"

namespace core {

std::string storyFile(eng::Engine& engine) {
    return engine.game("LENGUAGE").text() + "testi" + engine.game("quenmar").text() + ".txt";
}

void readStoryRows(eng::Engine& engine, eng::Value& rows) {
    if (!rows.isList()) rows = eng::Value::newList();
    eng::ListPtr list = rows.list();
    list->clear();
    for (std::string& r : eng::rows(engine.readText(storyFile(engine))))
        list->emplace_back(std::move(r));
}

int fontFor(Voice voice, const eng::Value& language) {
    // Loosely equal to "RU" or "KO" is to be that text.
    const std::string code = eng::looseEq(language, eng::Value("RU"))   ? "RU"
                             : eng::looseEq(language, eng::Value("KO")) ? "KO"
                                                                        : "";
    switch (voice) {
        case Voice::Narration:
            return fontFor(FontUse::Narration, code);
        case Voice::Dialogue:
            return fontFor(FontUse::Dialogue, code);
        case Voice::Frame:
            return fontFor(FontUse::Frame, code);
    }
    // Reached only by a value outside the enumerators, which then counts as narration.
    return fontFor(FontUse::Narration, code);
}

void tellRow(eng::Scene& scene, long index, const TextBox& box, Voice voice, eng::Value& rows,
             eng::Value& shown, eng::Value& font) {
    eng::Engine& engine = scene.engine();
    readStoryRows(engine, rows);
    shown = drawableRow(rows, index);
    // The text box reads these attributes in its first drawing step after `vai`, so they are set
    // beforehand.
    scene.setAttribute("QVedit", "TEXT", shown);
    scene.setAttribute("QVedit", "startX", box.centreX);
    scene.setAttribute("QVedit", "startY", box.top);
    scene.setAttribute("QVedit", "spazioDISP", box.width);
    scene.setAttribute("QVedit", "BGD", true);
    font = fontFor(voice, engine.game("LENGUAGE"));
    scene.setAttribute("QVedit", "FONT", font);
    scene.sendEvent("QVedit", "vai");
    scene.setAttribute("QVedit", "op", 0);
}

void hideText(eng::Scene& scene) {
    scene.sendEvent("QVedit", "stop");
}

}  // namespace core
