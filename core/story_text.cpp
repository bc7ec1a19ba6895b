/*
 * Telling a row runs from the game attributes to a file name, from the file to a list of rows, and
 * from one row to the attributes of the scene's `QVedit`. The file is read again on every telling,
 * so a change of language or episode takes effect with the next row.
 */
#include "core/story_text.h"

#include "engine/text_assets.h"

namespace core {

std::string storyFile(eng::Engine& engine) {
    // With LENGUAGE "KO" and quenmar "2" this gives "KOtesti2.txt".
    return engine.game("LENGUAGE").text() + "testi" + engine.game("quenmar").text() + ".txt";
}

void readStoryRows(eng::Engine& engine, eng::Value& rows) {
    if (!rows.isList()) rows = eng::Value::newList();
    eng::ListPtr list = rows.list();
    list->clear();
    for (std::string& r : eng::rows(engine.readText(storyFile(engine))))
        list->emplace_back(std::move(r));
}

// Any language other than "RU" or "KO" gets the Latin font.
int fontFor(Voice voice, const eng::Value& language) {
    const bool ru = eng::looseEq(language, eng::Value("RU"));
    const bool ko = eng::looseEq(language, eng::Value("KO"));
    switch (voice) {
        case Voice::Narration:
            return ru ? 630 : ko ? 628 : 629;
        case Voice::Dialogue:
            return ru ? 505 : ko ? 502 : 457;
        case Voice::Frame:
            return ru ? 613 : ko ? 615 : 612;
    }
    return 629;
}

void tellRow(eng::Scene& scene, long index, const TextBox& box, Voice voice, eng::Value& rows,
             eng::Value& shown, eng::Value& font) {
    eng::Engine& engine = scene.engine();
    readStoryRows(engine, rows);
    shown = drawableRow(rows, index);
    scene.setAttribute("QVedit", "TEXT", shown);
    scene.setAttribute("QVedit", "startX", box.centreX);
    scene.setAttribute("QVedit", "startY", box.top);
    scene.setAttribute("QVedit", "spazioDISP", box.width);
    scene.setAttribute("QVedit", "BGD", true);
    font = fontFor(voice, engine.game("LENGUAGE"));
    scene.setAttribute("QVedit", "FONT", font);
    // Sent once the text, box and font are in place, because the layout that follows reads them.
    scene.sendEvent("QVedit", "vai");
    scene.setAttribute("QVedit", "op", 0);
}

void hideText(eng::Scene& scene) {
    scene.sendEvent("QVedit", "stop");
}

}  // namespace core
