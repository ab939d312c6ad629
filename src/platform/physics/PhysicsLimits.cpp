/*
 * Throws the errors for numbers outside the physics limits, with the value and the reason in the
 * text.
 */
#include "platform/physics/PhysicsLimits.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace engine {

namespace {

// Uses the default stream format: a limit of 100000 reads "100000", but 1000000 reads "1e+06".
std::string shown(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

std::string shown(Vec2 value) {
    return "(" + shown(value.x) + ", " + shown(value.y) + ")";
}

template <class V>
[[noreturn]] void refuse(std::string_view what, const V& value, const std::string& why) {
    throw std::invalid_argument(std::string(what) + " " + shown(value) + " " + why);
}

}  // namespace

void PhysicsLimits::require(float value, float limit, std::string_view what) {
    // Tested first, since isWithin also fails for NaN and would report it as beyond the limit.
    if (!std::isfinite(value)) refuse(what, value, "is not a finite number");
    if (!isWithin(value, limit)) refuse(what, value, "lies beyond ±" + shown(limit));
}

void PhysicsLimits::require(Vec2 value, float limit, std::string_view what) {
    if (!std::isfinite(value.x) || !std::isfinite(value.y))
        refuse(what, value, "is not a finite number");
    if (!isWithin(value, limit)) refuse(what, value, "lies beyond ±" + shown(limit));
}

void PhysicsLimits::requireNonNegative(float value, float limit, std::string_view what) {
    // With a limit of 10, -20 is reported as beyond the limit and -5 as negative.
    require(value, limit, what);
    if (value < 0) refuse(what, value, "is negative");
}

}  // namespace engine
