#pragma once
#include <array>
#include <cstdint>

namespace engine {

/// Which pairs of the 32 physics layers collide (and raise events). All pairs collide until
/// switched off; the relation is symmetric.
class LayerMatrix {
  public:
    LayerMatrix();
    bool collides(int a, int b) const { return (masks_[index(a)] >> index(b)) & 1u; }
    /// Throws std::out_of_range for a layer outside 0 to 31.
    void setCollides(int a, int b, bool collide);
    /// The layers that collide with layer a, as bits.
    std::uint32_t maskOf(int a) const { return masks_[index(a)]; }

  private:
    static std::size_t index(int layer);

    std::array<std::uint32_t, 32> masks_;
};

}  // namespace engine
