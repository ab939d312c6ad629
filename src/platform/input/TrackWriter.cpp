/*
 * Turns one frame of latched input into text lines that each begin with the frame number.
 * writeFrame puts the step first, then the keys, the pad buttons and the pointer, while
 * writeHeldKeys supplies presses that a track begun in the middle of a hold would lack. Pointer
 * lines depend on lastPointer_, the position at the previous writePointer call, so frames are to
 * be written in order through one writer.
 */
#include "platform/input/TrackWriter.h"

#include <cstdio>

#include "platform/input/Input.h"
#include "platform/input/InputScript.h"

namespace engine {

TrackWriter::TrackWriter(const Input& input, std::function<Vec2()> viewSize, Vec2 trackSize)
    : input_(input), viewSize_(std::move(viewSize)), trackSize_(trackSize) {}

std::string TrackWriter::exact(float value) {
    char text[32];
    // Nine significant digits tell any two 32-bit floats apart, at the price of longer text: 0.1f
    // comes out as 0.100000001.
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

void TrackWriter::writeStep(std::ostream& out, long frame, float step) {
    // A reader gives the frames a track names no step for this one: a headless run's track then
    // holds only what the input did, and stays small however long the scene lasts.
    if (step == InputScript::defaultStep) return;
    out << frame << " step " << exact(step) << '\n';
}

void TrackWriter::writeFrame(std::ostream& out, long frame, float step) {
    writeStep(out, frame, step);
    writeInput(out, frame);
}

void TrackWriter::writeInput(std::ostream& out, long frame) {
    writeKeys(out, frame);
    writePointer(out, frame);
}

namespace {

/// A key's or pad button's line when it changed in this frame.
void writeChange(std::ostream& out, long frame, bool wentDown, bool wentUp, std::string_view name) {
    if (!wentDown && !wentUp) return;
    const char* action = wentDown && wentUp ? "tap" : wentDown ? "press" : "release";
    out << frame << ' ' << action << ' ' << name << '\n';
}

template <class Switch>
constexpr size_t countOf() {
    return static_cast<size_t>(Switch::Count);
}

}  // namespace

void TrackWriter::writeKeys(std::ostream& out, long frame) const {
    for (size_t i = 0; i < countOf<Key>(); ++i) {
        const Key key = static_cast<Key>(i);
        writeChange(out, frame, input_.keyWentDown(key), input_.keyUp(key), nameOf(key));
    }
    // A run played with a pad is the pad's presses: without them it would not replay.
    for (size_t i = 0; i < countOf<GamepadButton>(); ++i) {
        const auto button = static_cast<GamepadButton>(i);
        writeChange(out, frame, input_.padButtonWentDown(button), input_.padButtonWentUp(button),
                    Input::trackNameOf(button));
    }
}

void TrackWriter::writeHeldKeys(std::ostream& out, long frame) const {
    for (size_t i = 0; i < countOf<Key>(); ++i) {
        const Key key = static_cast<Key>(i);
        // A key that went down in this very frame is left out, since writeKeys gives it its press
        // line; with both, the track would press it twice.
        if (input_.key(key) && !input_.keyWentDown(key))
            out << frame << " press " << nameOf(key) << '\n';
    }
    for (size_t i = 0; i < countOf<GamepadButton>(); ++i) {
        const auto button = static_cast<GamepadButton>(i);
        if (input_.padButtonHeld(button) && !input_.padButtonWentDown(button))
            out << frame << " press " << Input::trackNameOf(button) << '\n';
    }
}

void TrackWriter::writePointer(std::ostream& out, long frame) {
    const Vec2 view = viewSize_();
    const Vec2 pixels = input_.pointerPosition();
    // With a view 1920 pixels wide and a track size of 960, pixel 480 becomes 240. A view of zero
    // size leaves the pixels unscaled instead of dividing by zero.
    const Vec2 at{view.x > 0 ? pixels.x * trackSize_.x / view.x : pixels.x,
                  view.y > 0 ? pixels.y * trackSize_.y / view.y : pixels.y};
    const std::string where = exact(at.x) + " " + exact(at.y);
    if (input_.pointerDown() && input_.pointerUp()) {
        out << frame << " click " << where << '\n';
    } else if (input_.pointerDown()) {
        out << frame << " hold " << where << '\n';
    } else if (input_.pointerHeld() && (at.x != lastPointer_.x || at.y != lastPointer_.y)) {
        out << frame << " pointer " << where << '\n';
    } else if (input_.pointerUp()) {
        // The lift line carries no position, so a move made in the frame of the release needs its
        // own line first, or the release would replay at the old place.
        if (at.x != lastPointer_.x || at.y != lastPointer_.y)
            out << frame << " pointer " << where << '\n';
        out << frame << " lift\n";
    }
    // Stored even when no line was written. Moves without a press go unrecorded, which loses
    // nothing for the next press, as hold and click carry their own position.
    lastPointer_ = at;
}

}  // namespace engine
