#pragma once
#include <stdexcept>

namespace engine {

/// A picture, description, sound or font that cannot be found or read; the message names the
/// asset and the file.
class AssetError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
