/*
 * Looks the record up anew on each call and returns a reference to it.
 */
#include "core/LiveProgress.h"

#include "core/DataCtrl.h"
#include "platform/core/Errors.h"

GameData& liveProgress() {
    const auto& data = DataCtrl::instance->data;
    if (!data) throw engine::MissingReference("DataCtrl holds no progress record");
    return *data;
}
