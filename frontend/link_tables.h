#pragma once
// The link tables of the run. A table pairs actor type names with web addresses, each address
// given as the name of a deployment setting ("links.walkthrough"). Once installed, a table stays
// for the rest of the run and serves every later scene: at each click on the stage (reported at
// the release) it opens the address of every row whose type has a live actor under the pointer
// in the scene running then. Tables are installed once per key; a later install under the same
// key does nothing, so no page opens twice for one click however often a scene is entered.
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/value.h"

namespace frontend {

struct LinkRow {
    std::string typeName;
    std::string urlSetting;
};

// Row i pairs entry i of `typeNames` with entry i of `urlSettings` (texts); a list longer than
// the other has its extra entries left out.
std::vector<LinkRow> linkRows(const eng::Value& typeNames, const eng::Value& urlSettings);

// With `panelGuard`, a click opens nothing while a confirmation panel is alive in the scene.
// False when a table was installed under `key` before in this run.
bool installLinkTable(eng::Engine& engine, const std::string& key, std::vector<LinkRow> rows,
                      bool panelGuard);

}  // namespace frontend
