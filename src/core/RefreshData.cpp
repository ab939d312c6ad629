/*
 * Forwards the first-frame hook to the DataCtrl singleton, holding no state itself.
 */
#include "core/RefreshData.h"

#include "core/DataCtrl.h"

void RefreshData::onFirstFrame() {
    DataCtrl::instance->RefreshData();
}
