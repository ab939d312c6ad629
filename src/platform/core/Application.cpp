/*
 * Settles where the player's files live, finds the packaged streaming folder, collects requests to
 * quit and opens web addresses through a replaceable handler. A quit can come from the game or
 * from a signal; both only set a flag, which takes effect when the caller next asks quitRequested.
 */
#include "platform/core/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdlib>
#include <vector>

#include "platform/core/AssetLocator.h"

extern char** environ;

namespace engine {

namespace {

// A signal can arrive in the middle of other code, and this is the type a handler may write to.
volatile std::sig_atomic_t terminationSignalled = 0;

extern "C" void askToQuit(int /*signal*/) {
    terminationSignalled = 1;
}

std::filesystem::path defaultDataDir() {
    // A variable that is set but empty counts as unset. With neither variable usable, the folder
    // lies under the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "pawtrials";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "pawtrials";
    return std::filesystem::current_path() / "pawtrials-data";
}

/// Starts xdg-open with the address as a plain argument; the child is reaped at once because
/// xdg-open hands the page to the desktop and exits.
bool openWithSystemHandler(const std::string& url) {
    std::vector<char*> argv{const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    // A handler that was killed by a signal or returned another exit code counts as failure too.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

Application::Application(std::filesystem::path dataDir, const AssetLocator& assets)
    : persistentData_(dataDir.empty() ? defaultDataDir() : std::move(dataDir)),
      assets_(assets),
      urlOpener_(openWithSystemHandler) {
    std::error_code error;
    // This form reports through the error code instead of throwing, so construction goes on even
    // if the folder cannot be made.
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
