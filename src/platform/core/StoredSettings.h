#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Log;

/// Small named values kept between runs (strings and floats by key), in a JSON file in the
/// persistent-data folder. Every change is written at once, atomically. A key holds one kind:
/// reading a string key as a float (or the other way) gives the default.
class StoredSettings {
  public:
    /// Reads the file if it exists. A file that cannot be read at all (not JSON, not a regular
    /// file, over 1 MiB) is reported to the log, moved aside (FileAccess::moveAside, so nothing
    /// is lost) and the settings start empty. Of a file that reads, what is usable is kept and
    /// what is not (a missing section, a value of the wrong kind, a number no float holds) is
    /// dropped, named in one log line, and the file as it was is copied aside.
    StoredSettings(std::filesystem::path file, Log& log);

    std::string getString(std::string_view key, std::string_view fallback = "") const;
    float getFloat(std::string_view key, float fallback = 0) const;
    bool hasKey(std::string_view key) const;
    void setString(std::string_view key, std::string value);
    void setFloat(std::string_view key, float value);
    void deleteKey(std::string_view key);
    void deleteAll();

    const std::filesystem::path& file() const { return file_; }
    /// Forgets the values and reads those of another file instead (as the constructor does);
    /// every later change goes to that file.
    void useFile(std::filesystem::path file);

  private:
    void load();
    /// Takes the usable entries of one section ("strings" or "floats") and names the others.
    void readSection(const nlohmann::json& document, const std::string& section,
                     std::vector<std::string>& dropped);
    void save() const;

    std::filesystem::path file_;
    Log& log_;
    std::map<std::string, std::variant<std::string, float>, std::less<>> values_;
};

}  // namespace engine
