/*
 * Connects a component to the engine: the methods reach it through the owning object and forward
 * to the scheduler, the log or the scene searches, while operations and fields are looked up by
 * name in the class info. Both the owner and the class info start out null and are dereferenced
 * unchecked, so none of these methods may be used in a component's constructor, before the two are
 * set.
 */
#include "platform/core/Behaviour.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/core/LoadContext.h"

namespace engine {

Transform& Behaviour::transform() const {
    return owner_->transform();
}

const std::string& Behaviour::className() const {
    return classInfo_->name;
}

// An unchanged value ends here. Otherwise refreshRunning decides whether a hook is due: enabling a
// component whose object is inactive changes only the flag and fires no onEnable.
void Behaviour::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    engine().refreshRunning(*this);
}

Engine& Behaviour::engine() const {
    return owner_->engine();
}

const GameTime& Behaviour::time() const {
    return engine().time();
}

void Behaviour::log(std::string_view message) const {
    engine().log().write(message);
}

void Behaviour::invoke(std::string_view op, float seconds, Argument argument) {
    // The interval of -1 goes with a call that runs once; invokeRepeating passes its real interval
    // instead.
    engine().scheduler().invoke(*this, std::string(op), seconds, -1, std::move(argument));
}

void Behaviour::invokeRepeating(std::string_view op, float first, float every) {
    engine().scheduler().invoke(*this, std::string(op), first, every, {});
}

void Behaviour::cancelInvoke() {
    engine().scheduler().cancel(*this, nullptr);
}

void Behaviour::cancelInvoke(std::string_view op) {
    // A pointer to the name picks out one operation; the null pointer in the overload without a
    // name stands for all of them.
    engine().scheduler().cancel(*this, &op);
}

bool Behaviour::isInvoking(std::string_view op) const {
    return engine().scheduler().isInvoking(*this, op);
}

void Behaviour::startRoutine(Routine routine) {
    engine().scheduler().start(*this, std::move(routine));
}

void Behaviour::startRoutine(std::string_view op, Argument argument) {
    // Describer wraps an operation that returns a Routine so that calling it passes the routine to
    // the other startRoutine. An operation returning void simply runs, and an unknown name throws
    // at once.
    call(op, argument);
}

void Behaviour::stopAllRoutines() {
    engine().scheduler().stopRoutines(*this);
}

WaitSeconds Behaviour::wait(float seconds) const {
    return {seconds, &engine().scheduler()};
}

void Behaviour::setField(std::string_view field, const nlohmann::json& value) {
    LoadContext context(engine(), "set by code", engine().activeScene(), nullptr);
    context.setObject(&gameObject());
    FieldScope scope(context, className());
    // The value is wrapped as a one-entry object, such as {"isStuck": true}, so that it takes the
    // same path as a component's fields in scene data.
    classInfo_->fields.load(*this, nlohmann::json{{std::string(field), value}}, context);
}

void Behaviour::call(std::string_view op, const Argument& argument) {
    const Operation* operation = classInfo_->findOperation(op);
    if (!operation)
        throw std::invalid_argument(className() + " has no operation '" + std::string(op) + "'");
    (*operation)(*this, argument);
}

void Behaviour::sendMessage(std::string_view op, const Argument& argument) const {
    owner_->sendMessage(op, argument);
}

GameObject& Behaviour::instantiate(const ObjectTemplate& objectTemplate, Vec3 position,
                                   float rotation) const {
    return engine().instantiate(objectTemplate, position, rotation);
}

void Behaviour::destroy(GameObject& object, float delay) const {
    engine().destroy(object, delay);
}

GameObject* Behaviour::findWithTag(std::string_view tag) const {
    return engine().findWithTag(tag);
}

GameObject& Behaviour::requireWithTag(std::string_view tag) const {
    if (GameObject* object = findWithTag(tag)) return *object;
    throw MissingReference("no active object tagged '" + std::string(tag) + "'");
}

GameObject* Behaviour::find(std::string_view name) const {
    return engine().find(name);
}

GameObject& Behaviour::requireNamed(std::string_view name) const {
    if (GameObject* object = find(name)) return *object;
    throw MissingReference("no active object named '" + std::string(name) + "'");
}

}  // namespace engine
