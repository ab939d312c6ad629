#pragma once

namespace engine {

class Engine;

/// The size of the headless picture, in pixels; also the frame that recorded pointer positions
/// are kept in, so a track recorded in any window plays back headless.
inline constexpr int headlessWidth = 1280;
inline constexpr int headlessHeight = 720;

/// How the engine shows and sounds the game.
enum class PresentationMode {
    /// No display and no sound device: drawing goes to an off-screen 1280 × 720 picture, sound
    /// to the silent device (sources still play for their clip's length, on game time).
    Headless,
    /// A window will attach its render target (see GameWindow); sound through SDL_mixer.
    Window,
};

/// Installs the sprite library, the render system, the UI system, the notices and the audio
/// system on an engine, in that order. Call once, before the first scene loads (scene data needs
/// the sprite library to read sprites and the audio system to read clips).
void installPresentation(Engine& engine, PresentationMode mode);

}  // namespace engine
