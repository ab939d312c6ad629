#pragma once
#include <array>
#include <string>
#include <string_view>

namespace engine {

/// The names of the 32 physics layers, from the project's layer settings
/// (assets/settings/layers.json: {"layers": ["Default", ...]}). Layer 0 is "Default".
class Layers {
  public:
    Layers();
    /// The index of a named layer, or -1.
    int indexOf(std::string_view name) const;
    const std::string& name(int index) const;
    void setName(int index, std::string name);

  private:
    std::array<std::string, 32> names_;
};

}  // namespace engine
