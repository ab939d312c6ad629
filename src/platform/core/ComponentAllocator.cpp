#include "platform/core/ComponentAllocator.h"

#include <array>
#include <memory>
#include <new>
#include <vector>

namespace engine {

namespace {

constexpr std::size_t slotStep = 64;  // one cache line
constexpr std::size_t sizeClasses = 16;
constexpr std::size_t slabBytes = 64 * 1024;

struct FreeSlot {
    FreeSlot* next;
};

struct SlabDeleter {
    void operator()(std::byte* slab) const { ::operator delete(slab, std::align_val_t(slotStep)); }
};
using Slab = std::unique_ptr<std::byte, SlabDeleter>;

#if defined(__SANITIZE_ADDRESS__)
// Under AddressSanitizer every component gets its own allocation, so that a use after removal
// is caught instead of landing in a reused slot.
constexpr bool pooled = false;
#else
constexpr bool pooled = true;
#endif

/// The slabs and free lists of every size class; slabs are kept until the program ends, their
/// slots reused.
struct Pools {
    std::array<FreeSlot*, sizeClasses> free{};
    std::vector<Slab> slabs;

    void refill(std::size_t sizeClass) {
        const std::size_t slot = (sizeClass + 1) * slotStep;
        Slab slab(static_cast<std::byte*>(::operator new(slabBytes, std::align_val_t(slotStep))));
        const std::size_t count = slabBytes / slot;
        // Thread the slots in address order so that consecutive allocations sit side by side.
        for (std::size_t i = count; i-- > 0;) {
            auto* s = reinterpret_cast<FreeSlot*>(slab.get() + i * slot);
            s->next = free[sizeClass];
            free[sizeClass] = s;
        }
        slabs.push_back(std::move(slab));
    }
};

Pools& pools() {
    static Pools instance;
    return instance;
}

std::size_t sizeClassOf(std::size_t size) {
    return (size - 1) / slotStep;
}

}  // namespace

void* ComponentAllocator::allocate(std::size_t size) {
    if (!pooled || size == 0 || sizeClassOf(size) >= sizeClasses) return ::operator new(size);
    Pools& p = pools();
    const std::size_t c = sizeClassOf(size);
    if (!p.free[c]) p.refill(c);
    FreeSlot* slot = p.free[c];
    p.free[c] = slot->next;
    return slot;
}

void ComponentAllocator::release(void* memory, std::size_t size) noexcept {
    if (!memory) return;
    if (!pooled || size == 0 || sizeClassOf(size) >= sizeClasses) {
        ::operator delete(memory);
        return;
    }
    Pools& p = pools();
    auto* slot = static_cast<FreeSlot*>(memory);
    slot->next = p.free[sizeClassOf(size)];
    p.free[sizeClassOf(size)] = slot;
}

}  // namespace engine
