#pragma once
#include <functional>

namespace engine {

/// The web build's frame loop. A browser page must not loop: it draws when the browser calls it
/// back for the next displayed picture (requestAnimationFrame), and returns at once.
class BrowserLoop {
  public:
    /// Has the browser call frame once a displayed picture from now on, until it returns false;
    /// then the loop ends. frame, and what it holds, lives until then; main returns after this
    /// call. The page hears of both (Module.onGameStarted, Module.onGameEnded, where it has
    /// them).
    static void start(std::function<bool()> frame);
};

}  // namespace engine
