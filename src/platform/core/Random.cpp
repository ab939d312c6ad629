#include "platform/core/Random.h"

namespace engine {

void Random::setSeed(std::uint32_t seed) {
    seed_ = seed;
    // Neighbouring seeds (1, 2, 3) start xorshift in nearly the same place, and its first draws
    // from a small state are tiny: one round of a 32-bit mix spreads them over the whole range.
    seed += 0x9e3779b9u;
    seed = (seed ^ (seed >> 16)) * 0x85ebca6bu;
    seed = (seed ^ (seed >> 13)) * 0xc2b2ae35u;
    seed ^= seed >> 16;
    state_ = seed ? seed : 1;
}

float Random::range(float a, float b) {
    // xorshift32; its top 24 bits spread evenly over [0, 1] with both ends reachable.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    constexpr float largest = 16777215.0f;
    const float unit = static_cast<float>(state_ >> 8) / largest;
    return a + (b - a) * unit;
}

}  // namespace engine
