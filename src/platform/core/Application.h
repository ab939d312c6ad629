#pragma once
#include <filesystem>
#include <functional>
#include <string>

namespace engine {

class AssetLocator;

/// The platform the game acts as. The desktop build answers Desktop, the web build Web (which
/// keeps its files as the desktop does); tests and the command line may make it act as a phone
/// where the game's file handling differs.
enum class Platform { Desktop, Android, IPhone, Web };

/// How the game window should look; the window follows every change at its next frame.
struct Display {
    static constexpr int fit = 0;  ///< scale: as large as the screen allows
    bool fullscreen = false;
    int scale = 4;  ///< the window is scale × the 320 × 180 view (1 to 4), or fit
    bool vsync = true;
    bool operator==(const Display&) const = default;
};

/// Facts and requests about the running application: its folders, its platform, quitting and
/// opening outside pages.
class Application {
  public:
    /// dataDir empty: $XDG_DATA_HOME/pawtrials, else ~/.local/share/pawtrials.
    Application(std::filesystem::path dataDir, const AssetLocator& assets);

    /// Folder for the player's files (save file, stored settings); created on demand.
    const std::filesystem::path& persistentDataPath() const { return persistentData_; }
    /// Moves the player's files to another folder (created when missing); see
    /// Engine::switchDataFolder.
    void setPersistentDataPath(std::filesystem::path folder);
    /// Folder of the files packaged with the game ("<first asset root>/streaming").
    std::filesystem::path streamingAssetsPath() const;

    Platform platform() const { return platform_; }
    void setPlatform(Platform platform) { platform_ = platform; }
    bool isMobilePlatform() const {
        return platform_ == Platform::Android || platform_ == Platform::IPhone;
    }
    /// Whether the game is played mainly by touch: on a phone, or in the browser of a device
    /// whose main pointer is a touch screen (a phone's or a tablet's); the on-screen buttons
    /// show from the start there.
    bool playsByTouch() const {
        return isMobilePlatform() || (platform_ == Platform::Web && touchScreen_);
    }
    /// Whether the device's main pointer is a touch screen; the web build asks the browser.
    void setTouchScreen(bool touchScreen) { touchScreen_ = touchScreen; }

    const Display& display() const { return display_; }
    void setDisplay(const Display& display) { display_ = display; }

    /// Asks the game to end after the current frame.
    void quit() { quitRequested_ = true; }
    /// quit() was called, or the process was asked to end by a signal (see below).
    bool quitRequested() const;
    /// From now on SIGTERM, SIGINT and SIGHUP ask the game to quit instead of ending the process
    /// at once, so that it closes through its hooks (and saves) after the current frame. Call
    /// once at start-up, before any other library installs handlers of its own.
    static void quitOnTerminationSignals();

    /// Opens an address with the system's URL handler, started directly with the address as its
    /// one argument (never through a shell) and detached: the call returns once the handler has
    /// started, however long it runs. Returns false if the handler could not be started.
    bool openURL(const std::string& url);
    /// Replaces the handler (tests record the address instead).
    void setUrlOpener(std::function<bool(const std::string&)> opener) {
        urlOpener_ = std::move(opener);
    }

  private:
    std::filesystem::path persistentData_;
    const AssetLocator& assets_;
    Platform platform_;
    bool touchScreen_;
    Display display_;
    bool quitRequested_ = false;
    std::function<bool(const std::string&)> urlOpener_;
};

}  // namespace engine
