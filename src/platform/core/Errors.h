#pragma once
#include <stdexcept>
#include <string>

namespace engine {

/// Thrown when a reference to a scene object or component is empty or the target is gone.
/// The engine catches it at the boundary of the running step and logs it.
class MissingReference : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// Thrown when an array is read outside its bounds (see `at`).
class IndexOutOfRange : public std::out_of_range {
  public:
    using std::out_of_range::out_of_range;
};

/// A scene or template file that cannot be loaded; the message names the file, the object and
/// the field.
class SceneError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// Bounds-checked element access for the game's arrays: throws IndexOutOfRange with the index and
/// the size, which ends the running step. Returns what the container's operator[] returns (an
/// element reference, or the proxy of std::vector<bool>).
template <class Container>
decltype(auto) at(Container& container, long long index) {
    if (index < 0 || static_cast<unsigned long long>(index) >= container.size())
        throw IndexOutOfRange("index " + std::to_string(index) + " outside an array of " +
                              std::to_string(container.size()));
    return container[static_cast<size_t>(index)];
}

}  // namespace engine
