/*
 * Starts music1 with the scene; each Info plays a voice and schedules the object's removal.
 */
#include "story/Playgodspeak.h"

namespace {
constexpr float removedAfter = 0.05f;
}  // namespace

void Playgodspeak::onFirstFrame() {
    play(music1);
}

void Playgodspeak::Info() {
    // The removal is only scheduled here, so the voice below still starts.
    removeAfter(removedAfter);
    play(music4);
}

void Playgodspeak::Info2() {
    removeAfter(removedAfter);
    play(music5);
}

void Playgodspeak::describe(engine::Describer<Playgodspeak>& d) {
    describeVoices(d);
    d.operation("Info", &Playgodspeak::Info).operation("Info2", &Playgodspeak::Info2);
}
