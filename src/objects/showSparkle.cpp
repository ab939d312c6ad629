#include "objects/showSparkle.h"

#include "fx/AudioCtrl.h"
#include "fx/SFXCtrl.h"

void showSparkle::start() {
    const engine::Vec3 button = btnNext->transform().position();
    SFXCtrl::instance->ShowBulletSparkle(button);
    AudioCtrl::instance->KeyFound(button);
}

void showSparkle::describe(engine::Describer<showSparkle>& d) {
    d.field("btnNext", &showSparkle::btnNext)
        .field("sfx", &showSparkle::sfx)
        .field("Risingsparkle", &showSparkle::Risingsparkle)
        // Callable by name so that a scene binding can run it.
        .operation("start", &showSparkle::start);
}
