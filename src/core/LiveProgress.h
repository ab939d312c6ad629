#pragma once
#include "core/GameData.h"

/// The progress record of DataCtrl::instance, the one every part of a scene changes. Throws
/// engine::MissingReference when there is no data controller or it holds no record.
GameData& liveProgress();
