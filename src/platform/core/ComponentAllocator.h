#pragma once
#include <cstddef>

namespace engine {

/// Where components live: slabs of equal-sized slots, one slab chain per size (in steps of 64
/// bytes up to 1 KiB), so that the frame loop walks components that lie close together in
/// memory instead of scattered between their objects. Larger components use the ordinary heap.
/// Main thread only, like everything that touches components.
class ComponentAllocator {
  public:
    static void* allocate(std::size_t size);
    static void release(void* memory, std::size_t size) noexcept;
};

}  // namespace engine
