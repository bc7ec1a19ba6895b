#include "core/inventory.h"

namespace core {

std::string episode(eng::Engine& engine) { return engine.attributes().get("quenmar").text(); }

std::string inventoryName(eng::Engine& engine) { return "inventario" + episode(engine); }

eng::ListPtr inventory(eng::Engine& engine) { return engine.attributes().get(inventoryName(engine)).list(); }

}  // namespace core
