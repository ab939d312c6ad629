#pragma once
#include <cstdint>

namespace engine {

/// The engine's stream of random numbers for components (a pause of random length, a first shot
/// at a random moment). It is seeded, so a run with the same seed and the same input plays out
/// the same way: the engine starts every run with the seed 1, and a windowed game seeds it from
/// the clock so that each play differs. Each scene load restarts the stream from the seed, so a
/// scene plays the same on the same input however the run came to it (a level from the menu,
/// or after every level before it). Not for anything that must be unguessable.
class Random {
  public:
    explicit Random(std::uint32_t seed = 1) { setSeed(seed); }

    /// Restarts the stream; every seed, 0 included, gives a stream of its own.
    void setSeed(std::uint32_t seed);
    std::uint32_t seed() const { return seed_; }
    /// Restarts the stream from the latest seed.
    void restart() { setSeed(seed_); }
    /// A number uniformly between a and b, both included, whichever of the two is larger
    /// (range(3, 1) lies in [1, 3]); a when they are equal.
    float range(float a, float b);

  private:
    std::uint32_t seed_ = 1;
    std::uint32_t state_;
};

}  // namespace engine
