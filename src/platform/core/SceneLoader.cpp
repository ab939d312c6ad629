/*
 * Turns scene JSON into live objects in two passes. The first walks the data depth first, creates
 * the objects and their components and only queues pointers to the component fields. The second
 * reads that queue once the whole tree exists, so a field may refer to an object that comes later
 * in the data. One Builder per call carries the queue, the list of built objects and the origin
 * currently in force; if either pass throws, it removes what it built and the exception goes on to
 * the caller.
 */
#include "platform/core/SceneLoader.h"

#include <list>
#include <memory>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/core/LoadContext.h"
#include "platform/core/Scene.h"

namespace engine {

namespace {

struct PendingFields {
    Behaviour* component;
    // Not owned: points into the caller's document or into a merged copy in instanceData_, so
    // neither may move or change before fillFields has run.
    const nlohmann::json* fields;
    std::string origin;
    /// Where the fields' references resolve from; nullptr: the scene's roots.
    GameObject* referenceRoot;
};

/// The keys a template instance may set besides "template" and "fields".
bool isPlacementKey(const std::string& key) {
    return key == "name" || key == "tag" || key == "layer" || key == "active" ||
           key == "position" || key == "rotation" || key == "scale" || key == "origin";
}

// Used once: build for each root, then fillFields, or discard after an exception. It owns no
// objects; the scene does, from the moment each is created.
class Builder {
  public:
    Builder(Engine& engine, Scene& scene) : engine_(engine), scene_(scene) {}

    /// Builds an object and its children; depth counts the objects above it, template contents
    /// included.
    GameObject& build(const nlohmann::json& data, Transform* parent, int depth,
                      LoadContext& context) {
        context.setUnnamedChildOf(parent ? &parent->gameObject() : nullptr, origin_);
        if (!data.is_object()) context.fail("an object must be a JSON object");
        if (data.contains("template")) return buildInstance(data, parent, depth, context);
        const auto nameIt = data.find("name");
        if (nameIt == data.end() || !nameIt->is_string())
            context.fail("an object needs a \"name\" string");
        // Stays in force until this call returns, so children without an "origin" of their own
        // take this one.
        OriginScope origin(*this, data);

        auto owned = std::make_unique<GameObject>(engine_, nameIt->get<std::string>());
        GameObject& object = scene_.add(std::move(owned));
        // Recorded at once, so that a failure in any later step still lets discard remove the
        // object.
        built_.push_back(&object);
        if (parent) object.transform().setParent(parent, false);
        context.setObject(&object, origin_);
        // Checked after setObject so that the message names this object. Roots have depth 0, so
        // depths 0 to 63 pass and an object at depth 64 is refused.
        if (depth >= SceneLoader::maxNesting)
            context.fail("objects nest deeper than " + std::to_string(SceneLoader::maxNesting) +
                         " levels");

        for (const auto& [key, value] : data.items()) {
            FieldScope scope(context, key);
            if (key == "name") continue;
            if (key == "tag") {
                if (!value.is_string()) context.fail("expected a string");
                object.setTag(value.get<std::string>());
            } else if (key == "layer") {
                object.setLayer(readLayer(value, context));
            } else if (key == "active") {
                bool active = true;
                FieldCodec<bool>::read(value, context, active);
                object.setActiveQuietly(active);
            } else if (key == "position") {
                Vec3 position;
                FieldCodec<Vec3>::read(value, context, position);
                object.transform().setLocalPosition(position);
            } else if (key == "rotation") {
                float rotation = 0;
                FieldCodec<float>::read(value, context, rotation);
                object.transform().setLocalRotation(rotation);
            } else if (key == "scale") {
                Vec3 scale{1, 1, 1};
                readFloats(value, context, &scale.x, 2, 3);
                object.transform().setLocalScale(scale);
            } else if (key == "components") {
                buildComponents(object, value, context);
            } else if (key == "children") {
                // Only the type is checked here; the children are built after the loop. Building
                // one points the context at the child, and errors in this object's remaining
                // properties would then name the wrong object.
                if (!value.is_array()) context.fail("expected an array of objects");
            } else if (key == "origin") {
                // read by OriginScope
            } else {
                context.fail("unknown object property");
            }
        }
        if (const auto children = data.find("children"); children != data.end())
            for (const auto& child : *children)
                build(child, &object.transform(), depth + 1, context);
        return object;
    }

    /// Sets every component's fields; references outside template instances resolve from
    /// defaultRoot (a template being instantiated), or from the scene's roots when null.
    void fillFields(LoadContext& context, GameObject* defaultRoot = nullptr) {
        // Entries load in the order they were queued, so where two set the same field of a
        // component the later one stands.
        for (const PendingFields& pending : fields_) {
            context.setObject(&pending.component->gameObject(), pending.origin);
            context.setReferenceRoot(pending.referenceRoot ? pending.referenceRoot : defaultRoot);
            FieldScope scope(context, pending.component->className());
            pending.component->classInfo().fields.load(*pending.component, *pending.fields,
                                                       context);
        }
    }

    /// Takes back every object built so far (after a failure): no hooks have run on them.
    void discard() {
        // The builder is spent afterwards: built_ and the queued components point to destroyed
        // objects.
        for (GameObject* object : built_) object->markDestroyPending();
        scene_.removeDead();
    }

  private:
    /// Names the object being built after its "origin" (or its parent's) while in scope.
    class OriginScope {
      public:
        OriginScope(Builder& builder, const nlohmann::json& data)
            : builder_(builder), saved_(builder.origin_) {
            if (const auto it = data.find("origin"); it != data.end() && it->is_string())
                builder_.origin_ = it->get<std::string>();
        }
        ~OriginScope() { builder_.origin_ = saved_; }
        OriginScope(const OriginScope&) = delete;
        OriginScope& operator=(const OriginScope&) = delete;

      private:
        Builder& builder_;
        std::string saved_;
    };

    /// An object made from a template: the template's object, placed and named by the
    /// instance, with the instance's "fields" ({"Class": {field: value}}) set on the first
    /// component of each class on its root, after the template's own values. The template's
    /// references resolve inside the copy; the instance's from where the instance stands.
    GameObject& buildInstance(const nlohmann::json& data, Transform* parent, int depth,
                              LoadContext& context) {
        OriginScope origin(*this, data);
        // Repeated from build because the instance's own "origin" may have just replaced the one
        // reported there.
        context.setUnnamedChildOf(parent ? &parent->gameObject() : nullptr, origin_);
        FieldScope scope(context, "template");
        const auto& nameValue = data["template"];
        if (!nameValue.is_string()) context.fail("expected a template name");
        const std::string templateName = nameValue.get<std::string>();
        // The queue keeps pointers into this copy, and nested instances add more copies while it
        // is in use. A list never moves its elements, so both this reference and those pointers
        // stay valid.
        nlohmann::json& merged = instanceData_.emplace_back();
        try {
            merged = engine_.templates().get(templateName).data();
        } catch (const SceneError& e) {
            context.fail("template '" + templateName + "' cannot be used: " + e.what());
        }
        for (const auto& [key, value] : data.items()) {
            if (key == "template" || key == "fields") continue;
            if (!isPlacementKey(key)) {
                FieldScope keyScope(context, key);
                context.fail("a template instance sets only its placement and \"fields\"");
            }
            // The instance's value replaces the template's: a template named "Coin" at [0, 0, 0]
            // with an instance that sets only "position" [3, 1, 0] gives "Coin" at [3, 1, 0].
            // Other template keys, its components and children included, stay.
            merged[key] = value;
        }
        GameObject* const outerRoot = referenceRoot_;
        const size_t firstPending = fields_.size();
        // If the template's root is itself an instance, merged still has a "template" key and
        // build comes back here at the same depth.
        GameObject& object = build(merged, parent, depth, context);
        // Claims the entries queued by this template that no inner instance has claimed. With a
        // Coin instance inside a Chest template, the Coin template's fields already resolve from
        // the coin, while the Chest's own fields and the values it sets on the coin now resolve
        // from the chest.
        for (size_t i = firstPending; i < fields_.size(); ++i)
            if (fields_[i].referenceRoot == outerRoot) fields_[i].referenceRoot = &object;
        if (const auto overrides = data.find("fields"); overrides != data.end()) {
            FieldScope fieldsScope(context, "fields");
            if (!overrides->is_object()) context.fail("expected an object of classes");
            for (const auto& [className, values] : overrides->items()) {
                Behaviour* component = nullptr;
                for (const auto& candidate : object.components())
                    if (candidate->className() == className) {
                        component = candidate.get();
                        break;
                    }
                if (!component) {
                    FieldScope classScope(context, className);
                    context.fail("the template's object has no " + className + " component");
                }
                // Queued after the template's own entries, so these values load later and win, and
                // after the loop above, so they keep the outer root.
                fields_.push_back({component, &values, origin_, outerRoot});
            }
        }
        return object;
    }

    // Takes an index or a name. Only a JSON integer counts as an index: 3 is accepted, while 3.0
    // is neither an integer nor a string and is refused.
    int readLayer(const nlohmann::json& value, LoadContext& context) {
        if (value.is_number_integer()) {
            const int layer = checkedNumber<int>(value, context);
            if (layer < 0 || layer > 31) context.fail("a layer index is 0 to 31");
            return layer;
        }
        if (!value.is_string()) context.fail("expected a layer name or index");
        const int layer = engine_.layers().indexOf(value.get<std::string>());
        if (layer < 0) context.fail("unknown layer '" + value.get<std::string>() + "'");
        return layer;
    }

    void buildComponents(GameObject& object, const nlohmann::json& list, LoadContext& context) {
        if (!list.is_array()) context.fail("expected an array of components");
        for (size_t i = 0; i < list.size(); ++i) {
            const auto& entry = list[i];
            FieldScope scope(context, i);
            if (!entry.is_object()) context.fail("a component must be a JSON object");
            const auto classIt = entry.find("class");
            if (classIt == entry.end() || !classIt->is_string())
                context.fail("a component needs a \"class\" string");
            const ClassInfo* info = engine_.registry().find(classIt->get<std::string>());
            if (!info) context.fail("unknown class '" + classIt->get<std::string>() + "'");
            Behaviour& component = object.adoptComponent(info->create(), *info);
            for (const auto& [key, value] : entry.items()) {
                if (key == "class") continue;
                if (key == "enabled") {
                    bool enabled = true;
                    FieldScope enabledScope(context, "enabled");
                    FieldCodec<bool>::read(value, context, enabled);
                    component.setEnabledQuietly(enabled);
                } else if (key == "fields") {
                    // Not read yet, as a reference may name an object that has not been built.
                    fields_.push_back({&component, &value, origin_, referenceRoot_});
                } else {
                    FieldScope keyScope(context, key);
                    context.fail("unknown component property (use \"fields\")");
                }
            }
        }
    }

    Engine& engine_;
    Scene& scene_;
    std::vector<GameObject*> built_;
    std::vector<PendingFields> fields_;
    /// Merged copies of template instances, kept while their fields wait to be read.
    std::list<nlohmann::json> instanceData_;
    std::string origin_;
    GameObject* referenceRoot_ = nullptr;
};

}  // namespace

// Unknown keys are refused before any object is built. The returned pointers are not owning, and
// an empty "objects" array gives an empty result.
std::vector<GameObject*> SceneLoader::buildScene(const nlohmann::json& document,
                                                 const std::string& file, Scene& scene) {
    LoadContext context(engine_, file, scene, nullptr);
    Builder builder(engine_, scene);
    std::vector<GameObject*> roots;
    try {
        if (!document.is_object()) context.fail("a scene file holds a JSON object");
        for (const auto& [key, value] : document.items())
            if (key != "objects") {
                FieldScope scope(context, key);
                context.fail("unknown scene property");
            }
        const auto objects = document.find("objects");
        if (objects == document.end() || !objects->is_array())
            context.fail("a scene file needs an \"objects\" array");
        for (const auto& data : *objects)
            roots.push_back(&builder.build(data, nullptr, 0, context));
        // Runs only after the last root is built, so that the first root's fields can refer to the
        // last.
        builder.fillFields(context);
    } catch (...) {
        builder.discard();
        throw;
    }
    return roots;
}

GameObject& SceneLoader::buildTemplate(const nlohmann::json& object, const std::string& file,
                                       Scene& scene, bool check) {
    Builder builder(engine_, scene);
    LoadContext shell(engine_, file, scene, nullptr);
    try {
        GameObject& root = builder.build(object, nullptr, 0, shell);
        // A second context is needed because the root that references resolve from does not exist
        // while shell is in use.
        LoadContext context(engine_, file, scene, &root);
        if (check) context.leaveSceneReferencesOpen();
        // The root is passed again because fillFields sets the reference root for each entry and
        // would otherwise reset it to null.
        builder.fillFields(context, &root);
        return root;
    } catch (...) {
        builder.discard();
        throw;
    }
}

}  // namespace engine
