#include "platform/core/Application.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <vector>

#include "platform/core/AssetLocator.h"

#ifdef __EMSCRIPTEN__
#include <SDL.h>
#include <emscripten.h>
#endif

extern char** environ;

namespace engine {

namespace {

// A signal can arrive in the middle of other code, and this is the type a handler may write to.
volatile std::sig_atomic_t terminationSignalled = 0;

extern "C" void askToQuit(int /*signal*/) {
    terminationSignalled = 1;
}

std::filesystem::path defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "pawtrials";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "pawtrials";
    return std::filesystem::current_path() / "pawtrials-data";
}

#ifdef __EMSCRIPTEN__
// A phone's or a tablet's browser: its main pointer is coarse, a finger.
// clang-format off
EM_JS(bool, browserPointsByTouch, (), {
    return typeof matchMedia == 'function' && matchMedia('(pointer: coarse)').matches;
});
// clang-format on

/// A page has no processes to start: the browser opens the address in a new tab.
bool openWithSystemHandler(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}
#else
/// Starts xdg-open with the address as a plain argument, detached: a short-lived child starts
/// the handler and ends at once, so the game waits only for the start (the frame never stalls on
/// a slow handler) and the handler, left to init, is reaped without us.
bool openWithSystemHandler(const std::string& url) {
    std::vector<char*> argv{const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
    const pid_t starter = fork();
    if (starter < 0) return false;
    if (starter == 0) {
        setsid();  // out of the game's process group: a Ctrl+C meant for the game leaves it be
        pid_t handler = 0;
        _exit(posix_spawnp(&handler, "xdg-open", nullptr, nullptr, argv.data(), environ) == 0 ? 0
                                                                                              : 1);
    }
    int status = 0;
    while (waitpid(starter, &status, 0) < 0)
        if (errno != EINTR) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
#endif

}  // namespace

Application::Application(std::filesystem::path dataDir, const AssetLocator& assets)
    : persistentData_(dataDir.empty() ? defaultDataDir() : std::move(dataDir)),
      assets_(assets),
#ifdef __EMSCRIPTEN__
      platform_(Platform::Web),
      touchScreen_(browserPointsByTouch()),
#else
      platform_(Platform::Desktop),
      touchScreen_(false),
#endif
      urlOpener_(openWithSystemHandler) {
    std::error_code error;
    std::filesystem::create_directories(persistentData_, error);
}

void Application::setPersistentDataPath(std::filesystem::path folder) {
    persistentData_ = std::move(folder);
    std::error_code error;
    std::filesystem::create_directories(persistentData_, error);
}

std::filesystem::path Application::streamingAssetsPath() const {
    for (const auto& root : assets_.roots()) {
        std::error_code error;
        // The first root that really has the folder wins, which need not be the first root. If
        // none has it, the path below is returned although it does not exist.
        if (std::filesystem::is_directory(root / "streaming", error)) return root / "streaming";
    }
    return assets_.roots().empty() ? std::filesystem::path("streaming")
                                   : assets_.roots().front() / "streaming";
}

bool Application::quitRequested() const {
    return quitRequested_ || terminationSignalled != 0;
}

void Application::quitOnTerminationSignals() {
    struct sigaction action {};
    action.sa_handler = askToQuit;
    sigemptyset(&action.sa_mask);
    // One handler serves all three signals, since it only raises the flag.
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

bool Application::openURL(const std::string& url) {
    return urlOpener_(url);
}

}  // namespace engine
