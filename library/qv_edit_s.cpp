/*
 * Sets picX and picY before the base init runs.
 */
#include "library/qv_edit_s.h"

namespace library {

void QVeditS::init() {
    picX = 100;
    picY = 55;
    QVedit::init();
}

}  // namespace library
