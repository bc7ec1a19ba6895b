/*
 * Turns the behaviour's two lists into link rows and installs them under a name that includes the
 * scene id.
 */
#include "frontend/open_url_modified.h"

#include <string>

#include "engine/engine.h"
#include "frontend/link_tables.h"

namespace frontend {

void OpenURLModified::init() {
    installLinkTable(engine(), "OpenURLModified@" + std::to_string(scene().id()),
                     linkRows(buttonTypes, urls), true);
}

}  // namespace frontend
