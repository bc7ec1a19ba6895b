#include "frontend/labels.h"

#include "engine/graphics.h"
#include "engine/text_assets.h"

namespace frontend {

eng::Value readRows(eng::Engine& engine, const std::string& file) {
    eng::List rows;
    for (auto& r : eng::rows(engine.readText(file))) rows.emplace_back(std::move(r));
    return eng::Value::newList(std::move(rows));
}

std::string labelRow(const eng::Value& rows, long index) {
    eng::Value v = eng::listGet(rows.list(), index);
    return v.isText() ? eng::toCodePointForm(v.text()) : std::string();
}

void drawCentred(eng::Graphics& g, const std::string& text, double width, double top) {
    g.drawString(text, width / 2 - g.textWidth(text) / 2.0, top);
}

}  // namespace frontend
