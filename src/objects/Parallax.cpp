/*
 * Looks up the hero and the renderer once, then adds each frame's input to a running texture
 * offset.
 */
#include "objects/Parallax.h"

#include "platform/input/Input.h"
#include "player/PlayerCtrl.h"

void Parallax::onFirstFrame() {
    layer = gameObject().getComponent<engine::Renderer>();
    engine::GameObject* hero = findWithTag("Player");
    if (!hero) return;
    player = hero;
    playerCtrl = hero->getComponent<PlayerCtrl>();
}

void Parallax::onFrame() {
    // The hero is tested first because playerCtrl is set only when one was found.
    if (!player || !player->activeInHierarchy() || playerCtrl->isStuck) return;
    offSetX += scrollThisFrame();
    layer->material().setTextureOffset({offSetX, 0});
}

float Parallax::scrollThisFrame() const {
    float scroll = engine::Input::of(engine()).axisRaw("Horizontal") * speed;
    // Touch adds to the axis, and left wins if both are held: with speed 0.01, axis 1 plus right
    // gives 0.02, axis 1 plus left gives 0.
    if (playerCtrl->leftPressed)
        scroll -= speed;
    else if (playerCtrl->rightPressed)
        scroll += speed;
    return scroll;
}

void Parallax::describe(engine::Describer<Parallax>& d) {
    d.field("speed", &Parallax::speed);
}
