#pragma once
#include "story/GodsTalk.h"

/// The two dialogues of the gods' hall: how long their words stand before the hero may go on,
/// and how the hero's answer sounds and goes.
namespace godsTalkTimings {
// clang-format off
inline const GodsTalkTiming heavenTalks{7.2f, 0.08f, &GodsVoices::music4, 2.5f};
inline const GodsTalkTiming HeroSpecial{20.0f, 0.05f, &GodsVoices::music5, 3.0f};
// clang-format on
}  // namespace godsTalkTimings

/// The gods greet the hero; the hero may answer after 7.2 s.
class heavenTalks final : public GodsTalk {
  public:
    heavenTalks() : GodsTalk(godsTalkTimings::heavenTalks) {}
    static void describe(engine::Describer<heavenTalks>& d) { describeTalk(d); }
};

/// The gods' long speech of the hero's gift; the hero may answer after 20 s.
class HeroSpecial final : public GodsTalk {
  public:
    HeroSpecial() : GodsTalk(godsTalkTimings::HeroSpecial) {}
    static void describe(engine::Describer<HeroSpecial>& d) { describeTalk(d); }
};
