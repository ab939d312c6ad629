/*
 * Holds a position, rotation and scale relative to a parent and derives the world values by
 * walking up the parent chain at each request, so moving a parent needs no update of its children.
 * World setters convert into the parent's space and store the result through the local setters.
 * Each change of pose through a setter or setParent stamps the transform from one shared clock,
 * and version combines these stamps along the chain.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "platform/core/GameObject.h"

namespace engine {

namespace {

unsigned long long transformClock = 0;

// Positive angles turn counter-clockwise with y up: (1, 0) by 90 degrees becomes (0, 1). z passes
// through unchanged.
Vec3 rotateZ(Vec3 v, float degrees) {
    if (degrees == 0.0f) return v;
    const double radians = degrees * std::numbers::pi / 180.0;
    const double c = std::cos(radians), s = std::sin(radians);
    return {static_cast<float>(v.x * c - v.y * s), static_cast<float>(v.x * s + v.y * c), v.z};
}

// A zero scale has no inverse; giving 0 keeps infinities and NaN out of the stored local values.
float safeDivide(float a, float b) {
    return b == 0.0f ? 0.0f : a / b;
}

}  // namespace

Vec3 Transform::position() const {
    return parent_ ? parent_->toWorld(localPosition_) : localPosition_;
}

void Transform::setPosition(Vec3 world) {
    setLocalPosition(parent_ ? parent_->toLocal(world) : world);
}

void Transform::setLocalPosition(Vec3 local) {
    localPosition_ = local;
    touch();
}

float Transform::rotation() const {
    return parent_ ? parent_->rotation() + localRotation_ : localRotation_;
}

void Transform::setRotation(float worldDegrees) {
    setLocalRotation(parent_ ? worldDegrees - parent_->rotation() : worldDegrees);
}

void Transform::setLocalRotation(float degrees) {
    localRotation_ = degrees;
    touch();
}

void Transform::setLocalScale(Vec3 scale) {
    localScale_ = scale;
    touch();
}

// Multiplies the scales axis by axis and leaves rotation out of account.
Vec3 Transform::lossyScale() const {
    if (!parent_) return localScale_;
    const Vec3 p = parent_->lossyScale();
    return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

// Scales, rotates, then moves, and repeats this in each parent. With scale 2, rotation 90 and
// position (5, 0), the point (1, 0) goes to (2, 0), (0, 2) and at last (5, 2).
Vec3 Transform::toWorld(Vec3 local) const {
    Vec3 p{local.x * localScale_.x, local.y * localScale_.y, local.z * localScale_.z};
    p = rotateZ(p, localRotation_) + localPosition_;
    return parent_ ? parent_->toWorld(p) : p;
}

// Undoes toWorld in reverse order, outermost parent first: (5, 2) in that example becomes (0, 2),
// (2, 0) and then (1, 0).
Vec3 Transform::toLocal(Vec3 world) const {
    Vec3 p = parent_ ? parent_->toLocal(world) : world;
    p = rotateZ(p - localPosition_, -localRotation_);
    return {safeDivide(p.x, localScale_.x), safeDivide(p.y, localScale_.y),
            safeDivide(p.z, localScale_.z)};
}

void Transform::setParent(Transform* parent, bool keepWorld) {
    riding_ = false;
    if (parent == parent_) return;
    // Refusing a cycle matters because every walk along parent_ ends only at a null parent.
    if (parent && (parent == this || parent->isDescendantOf(*this)))
        throw std::logic_error("cannot make '" + owner_.name() + "' a child of its own descendant");
    // These must be read before the links change, since they are computed through the old parent.
    const Vec3 worldPosition = position();
    const float worldRotation = rotation();
    const Vec3 worldScale = lossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorld) {
        // The local values are solved against the new parent: a world scale of 2 under a parent
        // scale of 4 is stored as 0.5. Without keepWorld they stay as they are and the object
        // shifts in the world.
        const Vec3 p = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
        localScale_ = {safeDivide(worldScale.x, p.x), safeDivide(worldScale.y, p.y),
                       safeDivide(worldScale.z, p.z)};
        localRotation_ = parent_ ? worldRotation - parent_->rotation() : worldRotation;
        localPosition_ = parent_ ? parent_->toLocal(worldPosition) : worldPosition;
    }
    touch();
    owner_.onParentChanged();
}

void Transform::rideOn(Transform& carrier) {
    setParent(&carrier, true);
    // Set last, because setParent clears the flag.
    riding_ = true;
}

Transform* Transform::findChild(std::string_view name) const {
    for (Transform* child : children_)
        if (child->owner_.name() == name) return child;
    return nullptr;
}

// Descends one name at a time, so "Arm/Hand" finds Arm among the direct children and then Hand
// among those of Arm. An empty path gives this transform, and a missing name gives null.
Transform* Transform::findPath(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current) {
        const size_t slash = path.find('/');
        current = current->findChild(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

bool Transform::isDescendantOf(const Transform& other) const {
    for (const Transform* t = parent_; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

// The shared clock makes the maximum grow on any change in the chain. With separate counters, a
// parent going from 3 to 4 would stay hidden behind a child at 10.
unsigned long long Transform::version() const {
    return parent_ ? std::max(version_, parent_->version()) : version_;
}

// Unlike setParent, this neither preserves the world pose, nor stamps a new version, nor notifies
// the owner.
void Transform::detachQuietly() {
    if (parent_) std::erase(parent_->children_, this);
    parent_ = nullptr;
    riding_ = false;
}

void Transform::touch() {
    version_ = ++transformClock;
}

}  // namespace engine
