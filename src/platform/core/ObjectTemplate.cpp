/*
 * Hands out the template's shared JSON, checking for an empty template at each access.
 */
#include "platform/core/ObjectTemplate.h"

#include "platform/core/Errors.h"

namespace engine {

const nlohmann::json& ObjectTemplate::data() const {
    if (!data_) throw MissingReference("missing object template");
    return *data_;
}

}  // namespace engine
