/*
 * Passes a save request on to DataCtrl::instance, which writes its record.
 */
#include "core/BtnSaveCtrl.h"

#include "core/DataCtrl.h"

void BtnSaveCtrl::SaveData() {
    DataCtrl::instance->SaveData();
}

void BtnSaveCtrl::describe(engine::Describer<BtnSaveCtrl>& d) {
    d.operation("SaveData", &BtnSaveCtrl::SaveData);
}
