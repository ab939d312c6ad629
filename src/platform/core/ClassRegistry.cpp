/*
 * Keeps the component classes under two keys, the registered name and the C++ type. Lookups by
 * either give null for an unknown class, and only require turns that into an error.
 */
#include "platform/core/ClassRegistry.h"

#include <stdexcept>

#include "platform/core/Errors.h"

namespace engine {

const ClassInfo* ClassRegistry::find(std::string_view name) const {
    auto it = classes_.find(name);
    return it == classes_.end() ? nullptr : it->second.get();
}

const ClassInfo& ClassRegistry::require(std::string_view name) const {
    if (const ClassInfo* info = find(name)) return *info;
    throw SceneError("unknown class '" + std::string(name) + "'");
}

const ClassInfo* ClassRegistry::infoFor(const std::type_info& type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::vector<std::string> ClassRegistry::names() const {
    std::vector<std::string> result;
    for (const auto& [name, info] : classes_) result.push_back(name);
    return result;
}

void ClassRegistry::insert(std::unique_ptr<ClassInfo> info, const std::type_info& type) {
    if (classes_.contains(info->name))
        throw std::logic_error("component class '" + info->name + "' registered twice");
    byType_[type] = info.get();
    // The name is copied out first because the next line moves info away. The info's address stays
    // the same in that move, so the pointer just stored in byType_ remains valid.
    const std::string name = info->name;
    classes_.emplace(name, std::move(info));
}

}  // namespace engine
