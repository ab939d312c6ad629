/*
 * Collects the pictures wanted from a run, checks the request and asks the renderer for those due
 * at a frame. problem and beyond are meant to be asked before the run; takeDue is then called with
 * each frame number, starting at 0.
 */
#include "app/ScreenshotPlan.h"

#include <cstdio>

#include "platform/render/RenderSystem.h"

bool ScreenshotPlan::setLastShotFrame(long frame) {
    // A negative frame marks a shot that has not been given one yet.
    if (shots_.empty() || shots_.back().frame >= 0) return false;
    shots_.back().frame = frame;
    return true;
}

std::string ScreenshotPlan::problem() const {
    for (const Shot& shot : shots_)
        if (shot.frame < 0) return "--screenshot " + shot.file + " needs --at FRAME";
    if (every_ > 0 && folder_.empty()) return "--screenshot-every needs --out DIR";
    if (every_ <= 0 && !folder_.empty()) return "--out needs --screenshot-every N";
    return {};
}

std::string ScreenshotPlan::beyond(long frames) const {
    if (frames < 0) return {};  // a window run without --frames has no last frame
    const std::string last = " is after the last frame (--frames " + std::to_string(frames) + ")";
    for (const Shot& shot : shots_)
        if (shot.frame > frames) return "--at " + std::to_string(shot.frame) + last;
    // With 500 and a run of 300 frames, only frame 0 is a multiple within reach.
    if (every_ > frames)
        return "--screenshot-every " + std::to_string(every_) + " takes only frame 0: its next" +
               last;
    return {};
}

void ScreenshotPlan::takeDue(long frame, engine::RenderSystem& render) const {
    for (const Shot& shot : shots_)
        if (shot.frame == frame) render.screenshot(shot.file);
    // The first test also keeps the remainder from dividing by zero when no interval is set.
    if (every_ <= 0 || frame % every_ != 0) return;
    std::filesystem::create_directories(folder_);
    char name[32];
    std::snprintf(name, sizeof name, "frame_%06ld.png", frame);
    render.screenshot(std::filesystem::path(folder_) / name);
}
