#pragma once
#include <string>
#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"

/// What sets one timed loader apart from the others: its class name, how long its scene stays,
/// the name of the operation it calls on itself, and the scene that operation loads.
struct LoaderTiming {
    std::string_view className;
    float delay;  ///< seconds of game time from the loader's first frame
    std::string_view operation;
    std::string_view scene;
};

/// The one loader of a logo, intro or lesson scene: before its first frame it schedules a
/// delayed call of its own operation, which then loads the next scene by name. The wait runs on
/// game time, so a scene whose game time is stopped stays. Nothing else calls the operation, and
/// the loader offers no way to leave earlier.
class TimedLoader : public engine::Behaviour {
  public:
    const LoaderTiming& timing() const { return timing_; }

    void onFirstFrame() override;

  protected:
    explicit TimedLoader(const LoaderTiming& timing) : timing_(timing) {}
    /// The scheduled operation: replaces the current scene with the loader's scene.
    void loadScene();

  private:
    const LoaderTiming& timing_;
};

/// The timed loader whose class is named and timed by `timing` (see TimedLoaders.h).
template <const LoaderTiming& row>
class TimedLoaderOf final : public TimedLoader {
  public:
    static constexpr const LoaderTiming& classTiming = row;

    TimedLoaderOf() : TimedLoader(row) {}

    static void describe(engine::Describer<TimedLoaderOf>& d) {
        d.operation(std::string(row.operation), &TimedLoaderOf::loadScene);
    }
};
