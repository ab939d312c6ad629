#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;
class GameObject;
class Scene;

/// Where a scene or template file is being read: used by field codecs to resolve references and
/// to name the file, the object and the field in every error.
class LoadContext {
  public:
    LoadContext(Engine& engine, std::string file, Scene& scene, GameObject* templateRoot)
        : engine_(engine), file_(std::move(file)), scene_(scene), templateRoot_(templateRoot) {}

    Engine& engine() const { return engine_; }
    const std::string& file() const { return file_; }

    /// The object whose properties or fields are being read; errors name it by its path
    /// ("Canvas/HUD/Timer"), worked out only then. An origin, when given, names it instead
    /// (where a generated object came from: "layer 'Objects': object 12").
    void setObject(const GameObject* object, std::string origin = {}) {
        object_ = object;
        unnamed_ = false;
        origin_ = std::move(origin);
    }
    /// An object without a name (yet) under parent (nullptr: at the top): "PARENT/?".
    void setUnnamedChildOf(const GameObject* parent, std::string origin = {}) {
        setObject(parent, std::move(origin));
        unnamed_ = true;
    }
    /// Where references resolve from: a template's root, or nullptr for the scene's roots.
    void setReferenceRoot(GameObject* root) { templateRoot_ = root; }
    /// Field names and array indices are nested while records and arrays are read ("ui",
    /// "txtScore", [3]); an index costs no text until an error names it.
    void pushField(std::string name) { fieldPath_.push_back({std::move(name), 0}); }
    void pushIndex(size_t index) { fieldPath_.push_back({{}, index}); }
    void popField() { fieldPath_.pop_back(); }

    /// Throws SceneError "FILE: object 'PATH': field 'A.B': WHAT" ("FILE: ORIGIN: field ..." for
    /// an object with an origin).
    [[noreturn]] void fail(std::string_view what) const;

    /// The object at a path of names joined by '/': from the scene's root objects, or, inside a
    /// template, from the template's root ("" is the root itself); "/PATH" always from the
    /// scene's roots, so a template reaches the objects of the scene it is placed in (a level's
    /// HUD). nullptr when there is none.
    GameObject* resolve(std::string_view path) const;
    /// A template checked on its own, in a scene of its own: a "/PATH" to the scene it will be
    /// placed in cannot be checked yet and stays open (null) until it is placed.
    void leaveSceneReferencesOpen() { sceneReferencesOpen_ = true; }
    bool leavesOpen(std::string_view path) const {
        return sceneReferencesOpen_ && path.starts_with('/');
    }

  private:
    Engine& engine_;
    std::string file_;
    Scene& scene_;
    GameObject* templateRoot_;
    const GameObject* object_ = nullptr;
    bool unnamed_ = false;
    bool sceneReferencesOpen_ = false;
    std::string origin_;
    struct FieldStep {
        std::string name;  // empty: an array index
        size_t index;
    };
    std::vector<FieldStep> fieldPath_;
};

/// Pushes a field name for the lifetime of the guard.
class FieldScope {
  public:
    FieldScope(LoadContext& context, std::string name) : context_(context) {
        context_.pushField(std::move(name));
    }
    /// An element of an array: "[index]".
    FieldScope(LoadContext& context, size_t index) : context_(context) {
        context_.pushIndex(index);
    }
    ~FieldScope() { context_.popField(); }
    FieldScope(const FieldScope&) = delete;
    FieldScope& operator=(const FieldScope&) = delete;

  private:
    LoadContext& context_;
};

}  // namespace engine
