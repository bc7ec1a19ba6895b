#include "frontend/open_url_levels.h"

#include <string>

#include "engine/engine.h"
#include "frontend/link_tables.h"

namespace frontend {

namespace {

// A list of its own, so the scene data's list is left as it was.
eng::Value withRows(const eng::Value& list, const char* first, const char* second) {
    eng::List items;
    if (eng::ListPtr l = list.list()) items = *l;
    items.emplace_back(first);
    items.emplace_back(second);
    return eng::Value::newList(std::move(items));
}

}  // namespace

void OpenURLLEVELS::init() {
    buttonTypes = withRows(buttonTypes, "inGameQV", "WalkT");
    urls = withRows(urls, "links.main_site", "links.walkthrough");
    installLinkTable(engine(), "OpenURLLEVELS@" + std::to_string(scene().id()),
                     linkRows(buttonTypes, urls), false);
}

}  // namespace frontend
