#include "platform/window/GameWindow.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/core/Engine.h"
#include "platform/input/InputScript.h"
#include "platform/input/TrackPlayback.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/UiSystem.h"
#include "platform/window/WindowTarget.h"

namespace engine {

namespace {

constexpr float longestFrame = 0.1f;     // seconds; a stall is not replayed as a jump
constexpr int fallbackRefreshRate = 60;  // frames a second, when the display does not say
constexpr int idleFramesPerSecond = 10;  // while the window is unfocused or minimised

/// SDL falls back to drivers that show nothing when there is no display; those count as no
/// display unless asked for by name (SDL_VIDEODRIVER).
bool showsNothing() {
    // SDL returns null when no video driver is running, and a std::string must not be built from
    // null.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

/// The name of the machine's GL renderer ("llvmpipe (LLVM 15.0.6, 256 bits)", "AMD Radeon …"),
/// or empty when there is no GL, asked of a hidden window of its own. (A software GL driver,
/// once loaded, keeps a thread a core and tens of megabytes until the program ends.)
std::string glRendererName() {
#ifdef __EMSCRIPTEN__
    return "WebGL";  // a page has one canvas: a probe window would take the game's
#else
    SDL_Window* probe = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!probe) return "";
    std::string name;
    if (SDL_GLContext context = SDL_GL_CreateContext(probe)) {
        using GetString = const unsigned char* (*)(unsigned int);
        constexpr unsigned int glRenderer = 0x1F01;  // GL_RENDERER
        const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        if (const unsigned char* text = getString ? getString(glRenderer) : nullptr)
            name = reinterpret_cast<const char*>(text);
        SDL_GL_DeleteContext(context);
    }
    SDL_DestroyWindow(probe);
    return name;
#endif
}

/// Whether the machine shows any graphics device (Linux: a DRM node or NVIDIA's own). Without
/// one, GL can only be drawn on the CPU, and asking GL would load a software driver for
/// nothing.
bool hasGraphicsDevice() {
#ifdef __linux__
    std::error_code error;
    if (std::filesystem::exists("/dev/nvidia0", error)) return true;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("card") || name.starts_with("renderD")) return true;
    }
    return false;
#else
    return true;
#endif
}

/// The window's renderer, as `choice` asks (see RendererChoice); the log says which it got and
/// why. The software renderer presents through the window's own framebuffer (X11's shared
/// memory picture), not through a GL texture.
SDL_Renderer* createRenderer(SDL_Window* window, RendererChoice choice, Log& log) {
    auto [software, why] = RendererPick::decide(choice, hasGraphicsDevice(), glRendererName);
    SDL_Renderer* renderer = nullptr;
    if (!software) {
        renderer =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!renderer) why = "no accelerated renderer";
    }
    if (!renderer) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    SDL_RendererInfo info;
    if (renderer && SDL_GetRendererInfo(renderer, &info) == 0)
        log.write(std::string("Drawing with the ") + info.name + " renderer (" + why + ")");
    return renderer;
}

/// The window's icon (_NET_WM_ICON on X11); a missing picture leaves the desktop's default.
void setIcon(SDL_Window* window, const std::filesystem::path& png, Log& log) {
    if (png.empty()) return;
    SDL_Surface* icon = IMG_Load(png.c_str());
    if (!icon) {
        log.write("No window icon: " + png.string() + ": " + IMG_GetError());
        return;
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

}  // namespace

std::unique_ptr<GameWindow> GameWindow::open(Engine& engine, const WindowLook& look,
                                             RendererChoice choice, std::string& error) {
    auto* render = engine.system<RenderSystem>();
    if (!render) {
        error = "the render system is not installed";
        return nullptr;
    }
    if (!look.desktopId.empty()) {  // SDL reads these from the environment as it starts video
        SDL_setenv("SDL_VIDEO_X11_WMCLASS", look.desktopId.c_str(), 0);
        SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", look.desktopId.c_str(), 0);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
        error = std::string("no display can be opened (") + SDL_GetError() + ")";
        return nullptr;
    }
    if (showsNothing()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
        error = "no display can be opened";
        return nullptr;
    }
    SDL_Window* window =
        SDL_CreateWindow(look.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         look.width, look.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? createRenderer(window, choice, engine.log()) : nullptr;
    if (!renderer) {
        error = std::string("no display can be opened (") + SDL_GetError() + ")";
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
        return nullptr;
    }
    setIcon(window, look.icon, engine.log());
    auto target = std::make_unique<WindowTarget>(window, renderer);
    WindowTarget& attached = *target;
    render->setTarget(std::move(target));
    return std::unique_ptr<GameWindow>(new GameWindow(engine, attached));
}

GameWindow::GameWindow(Engine& engine, WindowTarget& target)
    : engine_(engine), target_(target), lastFrame_(SDL_GetPerformanceCounter()) {}

GameWindow::~GameWindow() = default;

void GameWindow::addEventHandler(EventHandler handler) {
    handlers_.push_back(std::move(handler));
}

void GameWindow::run(long frames) {
    lastFrame_ = SDL_GetPerformanceCounter();
    for (long frame = 1; (frames <= 0 || frame <= frames) && runOneFrame(); ++frame)
        waitForNextFrame(lastFrame_);
}

bool GameWindow::runOneFrame() {
    if (engine_.application().quitRequested()) return false;
    followDisplay();
    SDL_Event event;
    while (SDL_PollEvent(&event))
        if (!handle(event)) return false;
    const Uint64 now = SDL_GetPerformanceCounter();
    const float seconds = static_cast<float>(now - lastFrame_) / SDL_GetPerformanceFrequency();
    lastFrame_ = now;
    advance(seconds);
    if (!minimised()) engine_.system<RenderSystem>()->drawFrame();
    return true;
}

void GameWindow::advance(float realSeconds) {
    auto* playback = engine_.system<TrackPlayback>();
    if (!playback || !playback->playing())
        return engine_.runFrame(std::min(realSeconds, longestFrame));
    if (playback->paused()) return;
    for (int i = playback->framesPerDraw(); i > 0 && playback->playing(); --i)
        engine_.runFrame(playback->stepOfNextFrame(InputScript::defaultStep));
}

void GameWindow::controlPlayback(const SDL_Event& event, TrackPlayback& playback) {
    const bool key = event.type == SDL_KEYDOWN && !event.key.repeat;
    const SDL_Keycode code = key ? event.key.keysym.sym : SDLK_UNKNOWN;
    const int pad = event.type == SDL_CONTROLLERBUTTONDOWN ? event.cbutton.button : -1;
    engine_.handleEvent([&] {
        if (code == SDLK_SPACE || pad == SDL_CONTROLLER_BUTTON_A ||
            pad == SDL_CONTROLLER_BUTTON_START)
            playback.togglePause();
        else if (code == SDLK_1)
            playback.setSpeed(1);
        else if (code == SDLK_2)
            playback.setSpeed(2);
        else if (code == SDLK_4)
            playback.setSpeed(4);
        else if (pad == SDL_CONTROLLER_BUTTON_LEFTSHOULDER)
            playback.setSpeed(playback.framesPerDraw() / 2);
        else if (pad == SDL_CONTROLLER_BUTTON_RIGHTSHOULDER)
            playback.setSpeed(std::min(playback.framesPerDraw() * 2, 4));
        else if (code == SDLK_ESCAPE || pad == SDL_CONTROLLER_BUTTON_B ||
                 pad == SDL_CONTROLLER_BUTTON_BACK)
            playback.end();
    });
}

bool GameWindow::minimised() const {
    return SDL_GetWindowFlags(target_.window()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

// The idle wait passes no event to SDL, which then leaves the one that woke it in the queue for
// run to poll.
void GameWindow::waitForNextFrame(Uint64 frameStart) const {
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const bool idle = minimised() || !engine_.hasApplicationFocus();
    // In counter ticks: at a frequency of 10,000,000 a 60 Hz frame lasts 166,666 ticks and an idle
    // one 1,000,000.
    const Uint64 period = frequency / (idle ? idleFramesPerSecond : framesPerSecond());
    const Uint64 elapsed = SDL_GetPerformanceCounter() - frameStart;
    // Also keeps the unsigned subtraction below from wrapping round when the frame took too long.
    if (elapsed >= period) return;
    // Multiplied before dividing, or the whole-number result would be 0. With 66,666 ticks left of
    // 10,000,000 a second this gives 6 ms, rounded down.
    const auto milliseconds = static_cast<Uint32>((period - elapsed) * 1000 / frequency);
    // Idle, any event (a click, the focus coming back) ends the wait; playing, the pace holds
    // (a moving mouse must not speed the loop up). With vsync the present has waited already.
    if (idle)
        SDL_WaitEventTimeout(nullptr, static_cast<int>(milliseconds));
    else
        SDL_Delay(milliseconds);
}

int GameWindow::framesPerSecond() const {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(target_.window());
    // SDL reports a rate of 0 when it is unspecified; the fallback also keeps waitForNextFrame
    // from dividing by zero.
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    return fallbackRefreshRate;
}

bool GameWindow::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) return false;
    if (const auto focus = focusAfter(event)) engine_.setApplicationFocus(*focus);
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat)
        toggleFullscreen();
    const SDL_Event moved = inView(event);
    forwardPointer(moved);
    // A track playing back is the game's only input: the player's keys and pad drive the
    // playback (a key let go still reaches the input, so that nothing stays held after it).
    auto* playback = engine_.system<TrackPlayback>();
    if (playback && playback->playing() && event.type != SDL_KEYUP &&
        event.type != SDL_CONTROLLERBUTTONUP) {
        controlPlayback(moved, *playback);
        return true;
    }
    for (const EventHandler& handler : handlers_) handler(moved);
    return true;
}

// Scales by the output's density, then subtracts the view's corner. In a 1280×800 window with a
// 2560×1600 output the scale is 2 and the view starts at y = 80, so the mouse at (640, 400)
// becomes (1280, 720), the centre of the 2560×1440 view. Points over the bars come out negative or
// beyond the view's size. Other event types pass unchanged.
SDL_Event GameWindow::inView(const SDL_Event& event) const {
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(target_.window(), &windowWidth, &windowHeight);
    int outputWidth = 0, outputHeight = 0;
    SDL_GetRendererOutputSize(target_.renderer(), &outputWidth, &outputHeight);
    // Window coordinates to game-view pixels (the output may be denser than the window).
    const float sx = windowWidth ? static_cast<float>(outputWidth) / windowWidth : 1;
    // A window without height gets scale 1, which avoids a division by zero.
    const float sy = windowHeight ? static_cast<float>(outputHeight) / windowHeight : 1;
    auto viewX = [&](float x) { return x * sx - target_.viewX(); };
    auto viewY = [&](float y) { return y * sy - target_.viewY(); };
    SDL_Event moved = event;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            moved.button.x = static_cast<Sint32>(viewX(event.button.x));
            moved.button.y = static_cast<Sint32>(viewY(event.button.y));
            break;
        case SDL_MOUSEMOTION:
            moved.motion.x = static_cast<Sint32>(viewX(event.motion.x));
            moved.motion.y = static_cast<Sint32>(viewY(event.motion.y));
            // A movement is a difference between two points, so it is scaled but not shifted by
            // the view's corner.
            moved.motion.xrel = static_cast<Sint32>(event.motion.xrel * sx);
            moved.motion.yrel = static_cast<Sint32>(event.motion.yrel * sy);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // Touch arrives as 0..1 of the window: it is widened to window coordinates, mapped
            // like the mouse, then divided by the view's size to be 0..1 of the view.
            moved.tfinger.x = viewX(event.tfinger.x * windowWidth) / target_.width();
            moved.tfinger.y = viewY(event.tfinger.y * windowHeight) / target_.height();
            break;
        default:
            break;
    }
    return moved;
}

void GameWindow::forwardPointer(const SDL_Event& event) {
    auto* ui = engine_.system<UiSystem>();
    if (!ui) return;
    auto finger = [&](const SDL_TouchFingerEvent& f) {
        return Vec2{f.x * target_.width(), f.y * target_.height()};
    };
    // The mouse is pointer 0; each finger gets an id of its own above it.
    auto fingerPointer = [](const SDL_TouchFingerEvent& f) {
        return static_cast<long long>(f.fingerId) + 1;
    };
    auto at = [](int x, int y) { return Vec2{static_cast<float>(x), static_cast<float>(y)}; };
    // While a track plays back, a press reaches only the playback's own buttons.
    const auto* playback = engine_.system<TrackPlayback>();
    auto reachesUi = [playback](Vec2 point) {
        return !playback || !playback->playing() || playback->takesPointer(point);
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID &&
                reachesUi(at(event.button.x, event.button.y)))
                ui->pointerDown(at(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
                ui->pointerUp(at(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                ui->pointerMove(at(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            ui->wheel({static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)});
            break;
        case SDL_FINGERDOWN:
            if (reachesUi(finger(event.tfinger)))
                ui->pointerDown(finger(event.tfinger), fingerPointer(event.tfinger));
            break;
        case SDL_FINGERMOTION:
            ui->pointerMove(finger(event.tfinger), fingerPointer(event.tfinger));
            break;
        case SDL_FINGERUP:
            ui->pointerUp(finger(event.tfinger), fingerPointer(event.tfinger));
            break;
        default:
            break;
    }
}

// An empty result leaves the engine's focus as it was, which differs from false. Minimising counts
// as losing the focus; only a focus or foreground event gives it back.
std::optional<bool> GameWindow::focusAfter(const SDL_Event& event) {
    if (event.type == SDL_APP_WILLENTERBACKGROUND) return false;
    if (event.type == SDL_APP_DIDENTERFOREGROUND) return true;
    if (event.type != SDL_WINDOWEVENT) return std::nullopt;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            return false;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return true;
        default:
            return std::nullopt;
    }
}

void GameWindow::toggleFullscreen() {
    Display display = engine_.application().display();
    display.fullscreen = !display.fullscreen;
    engine_.application().setDisplay(display);
}

void GameWindow::followDisplay() {
    const Display& wanted = engine_.application().display();
    if (shown_ && *shown_ == wanted) return;
    SDL_Window* window = target_.window();
#ifdef __EMSCRIPTEN__
    // In a page the canvas is as large as the page makes it and the browser paces the frames:
    // only full screen is the game's to say.
    if (!shown_ || shown_->fullscreen != wanted.fullscreen)
        SDL_SetWindowFullscreen(window, wanted.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
#else
    constexpr int viewWidth = 320, viewHeight = 180;  // the game's pixel view; window scales of it
    if (!shown_ || shown_->vsync != wanted.vsync)
        SDL_RenderSetVSync(target_.renderer(), wanted.vsync ? 1 : 0);
    SDL_SetWindowFullscreen(window, wanted.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!wanted.fullscreen && (!shown_ || shown_->scale != wanted.scale || shown_->fullscreen)) {
        int width = viewWidth * wanted.scale, height = viewHeight * wanted.scale;
        SDL_Rect usable{};
        if (wanted.scale == Display::fit &&
            SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &usable) == 0) {
            // The largest 16:9 window the desktop leaves room for (its frame included).
            width = std::min(usable.w, usable.h * viewWidth / viewHeight) * 95 / 100;
            height = width * viewHeight / viewWidth;
        }
        if (width > 0 && height > 0) {
            SDL_SetWindowSize(window, width, height);
            SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        }
    }
#endif
    shown_ = wanted;
}

}  // namespace engine
