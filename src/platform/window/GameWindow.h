#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/window/RendererPick.h"

union SDL_Event;

namespace engine {

class Engine;
class TrackPlayback;
class WindowTarget;

/// How the desktop shows the window: its title, the name that ties it to the game's menu entry
/// (the X11 window class and Wayland app id, the entry's StartupWMClass) and its icon.
struct WindowLook {
    std::string title;
    std::string desktopId;
    std::filesystem::path icon;  ///< a PNG; empty or unreadable: the desktop's default icon
    int width = 1280;
    int height = 720;
};

/// The desktop game window and its loop: a resizable window (letterboxed 16:9, F11 switches
/// fullscreen, vsync) that the engine draws into every frame. The loop never runs faster than
/// the display's refresh rate (60 frames a second when the display does not say), with vsync or
/// without; while the window is unfocused or minimised it runs 10 frames a second and sleeps in
/// between (minimised, it draws nothing), and the engine hears of the focus
/// (Engine::setApplicationFocus). The pointer (mouse and touch)
/// goes to the UI first (the first finger down, for touch); every event then goes to the
/// handlers added by the input layer. Pointer coordinates in the events handed on are already
/// in game-view pixels (mouse x/y; touch x/y as 0..1 of the game view), the space that
/// UiSystem and RenderSystem::screenToWorld use.
class GameWindow {
  public:
    using EventHandler = std::function<void(const SDL_Event&)>;

    /// Opens a window of the look's size, title and icon and attaches it to the engine's render
    /// system (which must be installed, in window mode), drawing with the renderer `choice`
    /// asks for (a GPU one falls back to software when the machine has none); the software
    /// renderer presents through the window's own framebuffer, never through GL. One log line
    /// names the renderer and why it was taken. Returns nullptr and sets error to a one-line
    /// reason when no display can be opened.
    static std::unique_ptr<GameWindow> open(Engine& engine, const WindowLook& look,
                                            RendererChoice choice, std::string& error);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    /// Handlers are called in order for every event, on the main thread, before the frame that
    /// follows; they must outlive the loop.
    void addEventHandler(EventHandler handler);

    /// Runs frames (real time, at most 0.1 s per frame) until the window is closed, the game
    /// asks to quit, or `frames` frames have run (when it is positive).
    void run(long frames = 0);
    /// One frame of run() without its wait, for a host that calls it on its own clock (the
    /// browser's animation callback); false, and nothing run, once the window is closed or the
    /// game asks to quit. The first frame's time is counted from the window's opening.
    bool runOneFrame();

  private:
    GameWindow(Engine& engine, WindowTarget& target);
    /// One drawn frame's worth of game: real time, or the frames of a track playing back
    /// (TrackPlayback).
    void advance(float realSeconds);
    /// A key or pad button of the player while a track plays back: Space (the pad's South or
    /// Start) pauses, 1, 2 and 4 (the shoulders: slower, faster) set the speed, Escape (Back or
    /// East) ends it.
    void controlPlayback(const SDL_Event& event, TrackPlayback& playback);
    /// Makes the window what Application::display asks for, when that changed since last time
    /// (F11 flips its full screen).
    void followDisplay();
    /// Handles one event; false when the window was closed.
    bool handle(const SDL_Event& event);
    /// Whether the event gives or takes the focus (nothing for other events).
    static std::optional<bool> focusAfter(const SDL_Event& event);
    bool minimised() const;
    /// The display's refresh rate, or 60.
    int framesPerSecond() const;
    /// Sleeps until a frame begun at frameStart (a performance-counter reading) has lasted its
    /// share of a second.
    void waitForNextFrame(std::uint64_t frameStart) const;
    /// The event with its pointer coordinates moved into the game view.
    SDL_Event inView(const SDL_Event& event) const;
    void forwardPointer(const SDL_Event& event);
    void toggleFullscreen();

    Engine& engine_;
    WindowTarget& target_;
    std::optional<Display> shown_;  // what the window was last made to be
    std::vector<EventHandler> handlers_;
    std::uint64_t lastFrame_;  // the performance counter when the last frame began
};

}  // namespace engine
