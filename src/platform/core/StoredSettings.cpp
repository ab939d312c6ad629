/*
 * Keeps strings and floats in one map in memory and mirrors that map to a JSON file. The
 * constructor loads an existing file; after that, reads are answered from memory alone. Each
 * setter, and each deletion that finds something to change or clears everything, alters the map
 * first and then has save write it out whole. The file holds two objects, "strings" and "floats",
 * so a value's kind is known again on loading.
 */
#include "platform/core/StoredSettings.h"

#include <nlohmann/json.hpp>

#include "platform/core/FileAccess.h"
#include "platform/core/Log.h"

namespace engine {

StoredSettings::StoredSettings(std::filesystem::path file, Log& log)
    : file_(std::move(file)), log_(log) {
    if (FileAccess::exists(file_)) load();
}

void StoredSettings::load() {
    try {
        const auto bytes = FileAccess::readAllBytes(file_);
        const auto document = nlohmann::json::parse(bytes.begin(), bytes.end());
        // Both sections must be present, since at throws on a missing one and the whole file then
        // counts as unreadable.
        for (const auto& [key, value] : document.at("strings").items())
            values_[key] = value.get<std::string>();
        for (const auto& [key, value] : document.at("floats").items())
            values_[key] = value.get<float>();
    } catch (const std::exception& e) {
        // The fault may come after some values were stored, so these are dropped rather than
        // keeping half a file.
        values_.clear();
        std::string kept;
        try {
            // Moving the file away matters because the next save would otherwise overwrite it. If
            // the move fails too, its message goes into the same log line.
            kept = "the file is kept as " + FileAccess::moveAside(file_).string();
        } catch (const std::exception& moveError) {
            kept = moveError.what();
        }
        log_.write("Stored settings " + file_.string() + " are unreadable (" + e.what() +
                   "); starting without them, " + kept);
    }
}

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

bool StoredSettings::hasKey(std::string_view key) const {
    return values_.contains(key);
}

void StoredSettings::setString(std::string_view key, std::string value) {
    // Replaces the kind as well as the value: a key that held a float holds a string from now on,
    // and getFloat then gives its fallback.
    values_.insert_or_assign(std::string(key), std::move(value));
    save();
}

void StoredSettings::setFloat(std::string_view key, float value) {
    values_.insert_or_assign(std::string(key), value);
    save();
}

void StoredSettings::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    // An unknown key changes nothing, so the file is not written.
    if (it == values_.end()) return;
    values_.erase(it);
    save();
}

void StoredSettings::deleteAll() {
    values_.clear();
    save();
}

}  // namespace engine
