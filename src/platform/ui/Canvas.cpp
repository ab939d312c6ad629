/*
 * Converts between target pixels and canvas units, and keeps the canvas registered with the UI
 * system while it is enabled.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/ui/UiSystem.h"

namespace engine {

float Canvas::scale(int targetWidth, int targetHeight) const {
    const float byWidth = std::log2(targetWidth / referenceResolution_.x);
    const float byHeight = std::log2(targetHeight / referenceResolution_.y);
    // Blending the logarithms gives a geometric mean. A 2560 × 720 target on a 1280 × 720
    // reference has logarithms 1 and 0, so match 0.5 gives 2^0.5, about 1.41.
    return std::exp2(byWidth + (byHeight - byWidth) * match_);
}

Rect Canvas::rect(int targetWidth, int targetHeight) const {
    const float s = scale(targetWidth, targetHeight);
    return {0, 0, targetWidth / s, targetHeight / s};
}

void Canvas::onEnable() {
    if (auto* ui = engine().system<UiSystem>()) ui->add(*this);
}

void Canvas::onDisable() {
    if (auto* ui = engine().system<UiSystem>()) ui->remove(*this);
}

void Canvas::describe(Describer<Canvas>& d) {
    d.field("referenceResolution", &Canvas::referenceResolution_)
        .field("match", &Canvas::match_)
        .field("sortingOrder", &Canvas::sortingOrder_);
}

}  // namespace engine
