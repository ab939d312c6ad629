/*
 * Holds one 32-bit mask per layer and writes each change into both layers' masks, so a pair reads
 * the same in either order.
 */
#include "platform/physics/LayerMatrix.h"

#include <stdexcept>
#include <string>

namespace engine {

LayerMatrix::LayerMatrix() {
    masks_.fill(0xffffffffu);
}

std::size_t LayerMatrix::index(int layer) {
    if (layer < 0 || layer > 31)
        throw std::out_of_range("layer " + std::to_string(layer) + " is outside 0 to 31");
    return static_cast<std::size_t>(layer);
}

void LayerMatrix::setCollides(int a, int b, bool collide) {
    // Both layers are checked here, before any mask changes.
    const std::uint32_t bitA = 1u << index(a), bitB = 1u << index(b);
    if (collide) {
        masks_[index(a)] |= bitB;
        masks_[index(b)] |= bitA;
    } else {
        masks_[index(a)] &= ~bitB;
        masks_[index(b)] &= ~bitA;
    }
}

}  // namespace engine
