/*
 * Finds the game object behind the collider that was touched.
 */
#include "platform/physics/Contact.h"

#include "platform/physics/Collider.h"

namespace engine {

GameObject& Contact::otherObject() const {
    return other.gameObject();
}

}  // namespace engine
