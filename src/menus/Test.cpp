/*
 * Logs flag 1 of its own record once, then sets flag 0 on a press of A, so the press never changes
 * the logged flag.
 */
#include "menus/Test.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"

void Test::onFirstFrame() {
    log(data.key(1) ? "True" : "False");
}

void Test::onFrame() {
    if (engine::Input::of(engine()).keyDown(engine::Key::A)) data.key(0) = true;
}

void Test::describe(engine::Describer<Test>& d) {
    d.field("data", &Test::data);
}
