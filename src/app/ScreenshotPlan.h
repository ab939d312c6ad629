#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class RenderSystem;
}

/// Which frames of a headless run are written as PNG pictures: single shots at chosen frames
/// (--screenshot FILE --at FRAME) and a shot every N frames into a folder
/// (--screenshot-every N --out DIR, files frame_000000.png, frame_000120.png, ...). Frame N is
/// the picture after N frames have run; frame 0, the scene as loaded, is always among them.
class ScreenshotPlan {
  public:
    struct Shot {
        std::string file;
        long frame = -1;
    };

    void addShot(std::string file) { shots_.push_back({std::move(file)}); }
    /// Sets the frame of the last shot added; false when there is none or it has one.
    bool setLastShotFrame(long frame);
    void setEvery(long frames) { every_ = frames; }
    void setFolder(std::string folder) { folder_ = std::move(folder); }
    /// An empty string when the plan is complete, else what is missing.
    std::string problem() const;
    /// An empty string when a run of `frames` frames takes every picture asked for, else which
    /// one it would never reach.
    std::string beyond(long frames) const;
    bool empty() const { return shots_.empty() && every_ <= 0; }

    /// Writes the pictures due after `frame` frames; throws on a file that cannot be written.
    void takeDue(long frame, engine::RenderSystem& render) const;

  private:
    std::vector<Shot> shots_;
    long every_ = 0;
    std::string folder_;
};
