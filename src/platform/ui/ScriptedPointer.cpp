/*
 * Replays the latched pointer as move, down, up, so a press and release within one frame still
 * click.
 */
#include "platform/ui/ScriptedPointer.h"

#include "platform/input/Input.h"
#include "platform/ui/UiSystem.h"

namespace engine {

void ScriptedPointer::beginFrame() {
    const Vec2 at = input_.pointerPosition();
    ui_.pointerMove(at);
    if (input_.pointerDown()) ui_.pointerDown(at);
    if (input_.pointerUp()) ui_.pointerUp(at);
}

}  // namespace engine
