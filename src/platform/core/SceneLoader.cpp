#include "platform/core/SceneLoader.h"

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
    const nlohmann::json* fields;
};

class Builder {
  public:
    Builder(Engine& engine, const std::string& file, Scene& scene)
        : engine_(engine), file_(file), scene_(scene) {}

    /// Builds an object and its children; depth counts the objects above it in the file.
    GameObject& build(const nlohmann::json& data, Transform* parent, int depth,
                      LoadContext& context) {
        GameObject* parentObject = parent ? &parent->gameObject() : nullptr;
        context.setUnnamedChildOf(parentObject);
        if (!data.is_object()) context.fail("an object must be a JSON object");
        const auto nameIt = data.find("name");
        if (nameIt == data.end() || !nameIt->is_string())
            context.fail("an object needs a \"name\" string");

        auto owned = std::make_unique<GameObject>(engine_, nameIt->get<std::string>());
        GameObject& object = scene_.add(std::move(owned));
        built_.push_back(&object);
        if (parent) object.transform().setParent(parent, false);
        context.setObject(&object);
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
                if (!value.is_array()) context.fail("expected an array of objects");
            } else {
                context.fail("unknown object property");
            }
        }
        if (const auto children = data.find("children"); children != data.end())
            for (const auto& child : *children)
                build(child, &object.transform(), depth + 1, context);
        return object;
    }

    void fillFields(LoadContext& context) {
        for (const PendingFields& pending : fields_) {
            context.setObject(&pending.component->gameObject());
            FieldScope scope(context, pending.component->className());
            pending.component->classInfo().fields.load(*pending.component, *pending.fields,
                                                       context);
        }
    }

    /// Takes back every object built so far (after a failure): no hooks have run on them.
    void discard() {
        for (GameObject* object : built_) object->markDestroyPending();
        scene_.removeDead();
    }

  private:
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
            FieldScope scope(context, "[" + std::to_string(i) + "]");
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
                    fields_.push_back({&component, &value});
                } else {
                    FieldScope keyScope(context, key);
                    context.fail("unknown component property (use \"fields\")");
                }
            }
        }
    }

    Engine& engine_;
    const std::string& file_;
    Scene& scene_;
    std::vector<GameObject*> built_;
    std::vector<PendingFields> fields_;
};

}  // namespace

std::vector<GameObject*> SceneLoader::buildScene(const nlohmann::json& document,
                                                 const std::string& file, Scene& scene) {
    LoadContext context(engine_, file, scene, nullptr);
    Builder builder(engine_, file, scene);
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
        builder.fillFields(context);
    } catch (...) {
        builder.discard();
        throw;
    }
    return roots;
}

GameObject& SceneLoader::buildTemplate(const nlohmann::json& object, const std::string& file,
                                       Scene& scene) {
    Builder builder(engine_, file, scene);
    LoadContext shell(engine_, file, scene, nullptr);
    try {
        GameObject& root = builder.build(object, nullptr, 0, shell);
        LoadContext context(engine_, file, scene, &root);
        builder.fillFields(context);
        return root;
    } catch (...) {
        builder.discard();
        throw;
    }
}

}  // namespace engine
