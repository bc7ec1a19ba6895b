/*
 * One function turns a file into a fresh list of rows, the other picks a row from such a list for
 * drawing.
 */
#include "core/text_rows.h"

#include "engine/text_assets.h"

namespace core {

eng::Value readRows(eng::Engine& engine, const std::string& file) {
    eng::List rows;
    for (auto& r : eng::rows(engine.readText(file))) rows.emplace_back(std::move(r));
    return eng::Value::newList(std::move(rows));
}

std::string drawableRow(const eng::Value& rows, long index) {
    eng::Value v = eng::listGet(rows.list(), index);
    // The type test also covers an index past the end.
    return v.isText() ? eng::toCodePointForm(v.text()) : std::string();
}

}  // namespace core
