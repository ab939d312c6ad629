#pragma once
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class Engine;

/// assets/settings/services.json: how the desktop's local services behave, one object per
/// service ({"adverts": {...}, "leaderboard": {...}}). A missing file or section means the
/// defaults.
class ServiceSettings {
  public:
    /// Reads the file; throws std::runtime_error naming it when it is not a JSON object of
    /// objects.
    explicit ServiceSettings(const Engine& engine);

    /// The section's entries, or an empty object.
    nlohmann::json section(std::string_view name) const;
    /// The file's path, for messages ("settings/services.json" when there is none).
    const std::string& file() const { return file_; }

    /// Copies entry `key` of a section into out when the file has it; throws
    /// std::runtime_error naming the file and the entry when it has the wrong type.
    template <class T>
    void read(std::string_view name, const char* key, T& out) const {
        const nlohmann::json entries = section(name);
        if (!entries.contains(key)) return;
        try {
            entries.at(key).get_to(out);
        } catch (const nlohmann::json::exception&) {
            throw std::runtime_error(file_ + ": " + std::string(name) + "." + key +
                                     " has the wrong type");
        }
    }
    /// Throws std::runtime_error naming the first entry of a section that is not known.
    void checkKnown(std::string_view name, std::initializer_list<std::string_view> known) const;

  private:
    std::string file_;
    nlohmann::json document_ = nlohmann::json::object();
};

}  // namespace engine
