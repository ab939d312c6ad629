/*
 * Connects the bar's five buttons to the engine's TrackPlayback when the component's first frame
 * comes; after that each click acts on the playback directly.
 */
#include "replays/ReplayControls.h"

#include <functional>
#include <string_view>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/TrackPlayback.h"
#include "platform/ui/Button.h"

void ReplayControls::onFirstFrame() {
    auto* playback = engine().system<engine::TrackPlayback>();
    // Without a playback system the buttons stay unbound.
    if (!playback) return;
    const auto bind = [this](std::string_view path, std::function<void()> action) {
        gameObject().requireChild(path).requireComponent<engine::Button>().addClickListener(
            std::move(action));
    };
    // The listeners hold a bare pointer, so the playback system must outlast these buttons.
    bind("Bar/Pause", [playback] { playback->togglePause(); });
    bind("Bar/Normal", [playback] { playback->setSpeed(1); });
    bind("Bar/Double", [playback] { playback->setSpeed(2); });
    bind("Bar/Fourfold", [playback] { playback->setSpeed(4); });
    bind("Bar/Back", [playback] { playback->end(); });
}

void ReplayControls::describe(engine::Describer<ReplayControls>&) {}
