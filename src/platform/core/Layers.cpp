/*
 * Finds a layer by comparing the names in index order, so the lowest index wins among duplicates.
 */
#include "platform/core/Layers.h"

#include <stdexcept>

namespace engine {

Layers::Layers() {
    names_[0] = "Default";
}

int Layers::indexOf(std::string_view name) const {
    // Unnamed slots hold empty strings, so an empty name would match the first of them.
    if (name.empty()) return -1;
    for (int i = 0; i < 32; ++i)
        if (names_[i] == name) return i;
    return -1;
}

const std::string& Layers::name(int index) const {
    return names_.at(static_cast<size_t>(index));
}

void Layers::setName(int index, std::string name) {
    names_.at(static_cast<size_t>(index)) = std::move(name);
}

}  // namespace engine
