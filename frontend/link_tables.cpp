/*
 * Pairs type names with setting names, then registers a stage click handler that looks up actors
 * and addresses afresh at each click. A record in the run globals serves both as the installed
 * mark and as the place for the latest panel count.
 */
#include "frontend/link_tables.h"

#include <algorithm>

#include "frontend/panel_guard.h"

namespace frontend {

namespace {

// A table's record in the run-global store; it also marks the table as installed.
std::string recordName(const std::string& key) {
    return "link table " + key;
}

void openUnderPointer(eng::Engine& engine, eng::Scene& scene, const std::vector<LinkRow>& rows,
                      double x, double y) {
    for (const LinkRow& row : rows) {
        // The search does not stop at the first hit: overlapping actors each open their row's
        // address.
        for (const eng::ActorRef& ref : scene.actorsOfType(row.typeName)) {
            const eng::Actor* a = ref.get();
            if (!a || !a->hits(x, y)) continue;
            // Only a configured address opens, and only through the platform's opener.
            const std::string url = engine.setting(row.urlSetting);
            if (!url.empty()) engine.platform().openUrl(url);
        }
    }
}

}  // namespace

std::vector<LinkRow> linkRows(const eng::Value& typeNames, const eng::Value& urlSettings) {
    std::vector<LinkRow> rows;
    eng::ListPtr names = typeNames.list(), urls = urlSettings.list();
    if (!names || !urls) return rows;
    // Three names with two settings give two rows; the third name is dropped.
    const size_t n = std::min(names->size(), urls->size());
    for (size_t i = 0; i < n; ++i) rows.push_back({(*names)[i].text(), (*urls)[i].text()});
    return rows;
}

bool installLinkTable(eng::Engine& engine, const std::string& key, std::vector<LinkRow> rows,
                      bool panelGuard) {
    auto& store = engine.runGlobals();
    const std::string name = recordName(key);
    if (store.count(name)) return false;
    eng::Value record = eng::Value::newMap();
    record.map()->set("concounter", 0);
    // The store and the handler hold copies that share one map, so counts written at a click show
    // in the store.
    store[name] = record;
    engine.input().onStageClick(
        [&engine, record, rows = std::move(rows), panelGuard](double x, double y) {
            // Asked for at each click, because the handler outlives the scene that installed it.
            eng::Scene* scene = engine.switcher().scene();
            if (!scene) return;
            if (panelGuard) {
                const std::size_t panels = livePanels(*scene);
                // The cast picks the number constructor; a bare size_t would be ambiguous among
                // Value's constructors.
                record.map()->set("concounter", double(panels));
                if (panels != 0) return;
            }
            openUnderPointer(engine, *scene, rows, x, y);
        });
    return true;
}

}  // namespace frontend
