#pragma once
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

/// A stored scene object (assets/templates/NAME.json) from which copies are created. Cheap to
/// copy; an empty template throws MissingReference when instantiated.
class ObjectTemplate {
  public:
    ObjectTemplate() = default;
    ObjectTemplate(std::string name, std::string file, std::shared_ptr<const nlohmann::json> data)
        : name_(std::move(name)), file_(std::move(file)), data_(std::move(data)) {}

    const std::string& name() const { return name_; }
    const std::string& file() const { return file_; }
    explicit operator bool() const { return static_cast<bool>(data_); }
    /// The object's description; throws MissingReference when the template is empty.
    const nlohmann::json& data() const;

  private:
    std::string name_;
    std::string file_;
    std::shared_ptr<const nlohmann::json> data_;
};

}  // namespace engine
