#pragma once
#include <functional>
#include <optional>

#include "platform/core/System.h"
#include "platform/core/Vec.h"
#include "platform/input/InputScript.h"

namespace engine {

class Engine;
class Input;

/// A recorded track played back as the game runs: its lines go to the input from the next
/// scene load on (the track's frames count from that load), each frame takes the step the track
/// names (1/60 s where it names none), and the window runs `framesPerDraw` of its frames a drawn
/// frame (1, 2 or 4), none while paused. While it plays, the player's own keys and pad drive the
/// playback instead of the game (the window hands them to controlByKey), and the live pointer
/// reaches only the UI that takesPointer allows (the playback's own buttons), so that nothing
/// the player does changes the run being watched. An engine System added with the input
/// (installInput).
class TrackPlayback : public System {
  public:
    TrackPlayback(Engine& engine, Input& input);

    /// Plays `track` from the next scene load on, replacing any track playing; `onEnd` runs when
    /// the player ends the playback (end()). The devices let go of what they hold.
    void play(const InputScript& track, std::function<void()> onEnd);
    /// Plays `track` as play does, from the next scene load, and hands the game to the player
    /// once the frame of its last line has passed (a window run on an input track), what the
    /// track holds then still held. A track that
    /// waits for scenes or times its lines in seconds plays to the end of the run.
    void playThenHandBack(const InputScript& track);
    /// Stops the playback and the input's script; nothing runs.
    void stop();
    bool playing() const { return track_.has_value(); }

    /// The step of the frame about to run: the track's for its frame, else `otherwise`.
    float stepOfNextFrame(float otherwise) const;
    /// The track's frames run since its scene loaded.
    long framesPlayed() const;

    int framesPerDraw() const { return framesPerDraw_; }
    bool paused() const { return paused_; }
    /// 1, 2 or 4 frames a drawn frame; any other value is taken as 1.
    void setSpeed(int framesPerDraw);
    void togglePause();
    /// The player ends the playback: onEnd runs (once).
    void end();

    /// Which points of the screen the live pointer may press while the track plays (the
    /// playback's own buttons); unset: none.
    void setPointerFilter(std::function<bool(Vec2)> takesPointer) {
        takesPointer_ = std::move(takesPointer);
    }
    bool takesPointer(Vec2 screen) const { return takesPointer_ && takesPointer_(screen); }

    void sceneLoaded(const Scene& scene) override;
    void endFrame() override;

  private:
    /// Ends the playback (its steps, pace and hold on the devices), leaving the input's script.
    void handBack();
    /// Tells the player the new pace ("paused", "2× speed").
    void showPace() const;

    Engine& engine_;
    Input& input_;
    std::optional<InputScript> track_;
    std::function<void()> onEnd_;
    std::function<bool(Vec2)> takesPointer_;
    std::optional<long> originFrame_;    // the frame count when the track's scene loaded
    std::optional<long> handBackAfter_;  // the track's last frame, when it hands back
    int framesPerDraw_ = 1;
    bool paused_ = false;
};

}  // namespace engine
