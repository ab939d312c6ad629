/*
 * Loads the services' settings once, on construction, and hands out copies of its sections, so
 * later lookups touch no disk and a missing file or section reads as an empty object.
 */
#include "platform/services/ServiceSettings.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Engine.h"

namespace engine {

ServiceSettings::ServiceSettings(const Engine& engine) : file_("settings/services.json") {
    const auto path = engine.assets().find(file_);
    if (path.empty()) return;
    document_ = engine.assets().readJson(file_);  // a refusal names the file and the fault
    // Only now, since find and readJson take the asset name; later messages then give the resolved
    // path.
    file_ = path.string();
    if (!document_.is_object()) throw std::runtime_error(file_ + ": expected an object");
    // Checked here so that section and its callers can rely on every section being an object.
    for (const auto& [name, entries] : document_.items())
        if (!entries.is_object())
            throw std::runtime_error(file_ + ": " + name + " should be an object");
}

nlohmann::json ServiceSettings::section(std::string_view name) const {
    const auto it = document_.find(name);
    return it == document_.end() ? nlohmann::json::object() : *it;
}

void ServiceSettings::checkKnown(std::string_view name,
                                 std::initializer_list<std::string_view> known) const {
    // Kept in a local because items() only refers to the object it walks.
    const nlohmann::json entries = section(name);
    for (const auto& [key, value] : entries.items())
        if (std::find(known.begin(), known.end(), key) == known.end())
            throw std::runtime_error(file_ + ": unknown entry " + std::string(name) + "." + key);
}

}  // namespace engine
