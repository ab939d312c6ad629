#include "platform/web/BrowserLoop.h"

#include <emscripten.h>

#include <utility>

namespace engine {

namespace {

std::function<bool()> browserFrame;  // the one loop of the page

void runBrowserFrame() {
    if (browserFrame()) return;
    emscripten_cancel_main_loop();
    browserFrame = nullptr;
    EM_ASM({
        if (Module.onGameEnded) Module.onGameEnded();
    });
}

}  // namespace

void BrowserLoop::start(std::function<bool()> frame) {
    browserFrame = std::move(frame);
    // 0 frames a second: the browser's own pace, one frame a displayed picture. false: main
    // goes on (and returns) rather than being left by an exception.
    emscripten_set_main_loop(runBrowserFrame, 0, false);
    EM_ASM({
        if (Module.onGameStarted) Module.onGameStarted();
    });
}

}  // namespace engine
