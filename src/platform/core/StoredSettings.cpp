/*
 * Keeps the settings in one map in memory and mirrors it to a JSON file. The getters read only the
 * map; a change updates the map first and then rewrites the whole file through save. Loading sorts
 * damage into two kinds: a file that cannot be read as a JSON object is moved aside and the map
 * stays empty, while single bad entries are dropped and a copy of the file is put aside.
 */
#include "platform/core/StoredSettings.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/core/FileAccess.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"

namespace engine {

namespace {

/// Far more than the few values the game keeps.
constexpr std::uintmax_t fileLimit = 1u << 20;

}  // namespace

StoredSettings::StoredSettings(std::filesystem::path file, Log& log)
    : file_(std::move(file)), log_(log) {
    if (FileAccess::holdsAnyFile(file_)) load();
}

void StoredSettings::useFile(std::filesystem::path file) {
    file_ = std::move(file);
    // load only adds to the map, so the old file's values must go first.
    values_.clear();
    if (FileAccess::holdsAnyFile(file_)) load();
}

void StoredSettings::load() {
    nlohmann::json document;
    try {
        const auto bytes = FileAccess::readAllBytes(file_, fileLimit);
        document = JsonReader::parse(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        if (!document.is_object()) throw std::runtime_error("it holds no JSON object");
    } catch (const std::exception& e) {
        std::string kept;
        try {
            // Moved out of the way because the next change writes to file_. If the move fails too,
            // its message goes into the log line instead.
            kept = "the file is kept as " + FileAccess::moveAside(file_).string();
        } catch (const std::exception& moveError) {
            kept = moveError.what();
        }
        log_.write("Stored settings " + file_.string() + " are unreadable (" + e.what() +
                   "); starting without them, " + kept);
        return;
    }
    std::vector<std::string> dropped;
    readSection(document, "strings", dropped);
    readSection(document, "floats", dropped);
    if (dropped.empty()) return;
    std::string kept;
    try {
        // The next save writes only the kept values, so this copy is what still holds the dropped
        // ones.
        kept = "the file as it was is kept as " + FileAccess::copyAside(file_).string();
    } catch (const std::exception& copyError) {
        kept = copyError.what();
    }
    std::string list;
    for (const auto& what : dropped) list += (list.empty() ? "" : ", ") + what;
    log_.write("Stored settings " + file_.string() + ": dropped " + list + "; keeping the rest, " +
               kept);
}

// The float section is read second, so a key that stands in both ends up as a float.
void StoredSettings::readSection(const nlohmann::json& document, const std::string& section,
                                 std::vector<std::string>& dropped) {
    const bool floats = section == "floats";
    const auto found = document.find(section);
    if (found == document.end() || !found->is_object()) {
        dropped.push_back("the \"" + section + "\" section (" +
                          (found == document.end() ? "missing" : "not an object") + ")");
        return;
    }
    for (const auto& [key, value] : found->items()) {
        // The range is tested as a double before narrowing: 1e300 is a valid JSON number but
        // exceeds the largest float, about 3.4e38, and is dropped. Whole numbers such as 3 count
        // as floats.
        if (!floats && value.is_string()) {
            values_[key] = value.get<std::string>();
        } else if (floats && value.is_number() &&
                   std::fabs(value.get<double>()) <= std::numeric_limits<float>::max()) {
            values_[key] = static_cast<float>(value.get<double>());
        } else {
            dropped.push_back("\"" + key + "\" (" + value.dump() + " is no " +
                              (floats ? "finite float" : "string") + ")");
        }
    }
}

// Writes both sections even when empty, because load reports a missing section as dropped.
void StoredSettings::save() const {
    nlohmann::json strings = nlohmann::json::object(), floats = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        if (auto* s = std::get_if<std::string>(&value))
            strings[key] = *s;
        else
            floats[key] = std::get<float>(value);
    }
    FileAccess::writeAllText(file_,
                             nlohmann::json{{"strings", strings}, {"floats", floats}}.dump(2));
}

std::string StoredSettings::getString(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(fallback);
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return std::string(fallback);
}

float StoredSettings::getFloat(std::string_view key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    return fallback;
}

// True for either kind, so getFloat can still give its fallback for a key that exists.
bool StoredSettings::hasKey(std::string_view key) const {
    return values_.contains(key);
}

// Replaces whatever the key held, a float included.
void StoredSettings::setString(std::string_view key, std::string value) {
    values_.insert_or_assign(std::string(key), std::move(value));
    save();
}

void StoredSettings::setFloat(std::string_view key, float value) {
    values_.insert_or_assign(std::string(key), value);
    save();
}

void StoredSettings::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    // An absent key changes nothing, so the file is not rewritten.
    if (it == values_.end()) return;
    values_.erase(it);
    save();
}

void StoredSettings::deleteAll() {
    values_.clear();
    save();
}

}  // namespace engine
