#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Log;

/// Small named values kept between runs (strings and floats by key), in a JSON file in the
/// persistent-data folder. Every change is written at once, atomically. A key holds one kind:
/// reading a string key as a float (or the other way) gives the default.
class StoredSettings {
  public:
    /// Reads the file if it exists. A file that cannot be read is reported to the log, moved
    /// aside to FILE.bad (so nothing is lost) and the settings start empty.
    StoredSettings(std::filesystem::path file, Log& log);

    std::string getString(std::string_view key, std::string_view fallback = "") const;
    float getFloat(std::string_view key, float fallback = 0) const;
    bool hasKey(std::string_view key) const;
    void setString(std::string_view key, std::string value);
    void setFloat(std::string_view key, float value);
    void deleteKey(std::string_view key);
    void deleteAll();

    const std::filesystem::path& file() const { return file_; }

  private:
    void load();
    void save() const;

    std::filesystem::path file_;
    Log& log_;
    std::map<std::string, std::variant<std::string, float>, std::less<>> values_;
};

}  // namespace engine
