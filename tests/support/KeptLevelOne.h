#pragma once
#include <string>

#include "support/FileText.h"
#include "support/ScriptedRun.h"

/// Level 1 played on its track to its results panel, and the run it kept there: where the
/// tests of watching and racing kept runs begin.
struct KeptLevelOne {
    /// The track reaches the results panel by this frame.
    static constexpr int panelFrame = 4720;

    std::string track = fixtureTrack("level-1.track");
    ScriptedRun played{"1", panelFrame, track, {}};
    std::string kept = fileText(played.dataFolder() / "runs" / "1.track");
    std::string score = keptRunFact(kept, "score");
};
