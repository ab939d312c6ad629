#pragma once
#include <cmath>
#include <initializer_list>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/render/Animator.h"
#include "platform/ui/Button.h"
#include "support/SmallWorld.h"

/// A dialogue scene built in code: the speakers' animator ("Speakers", off-screen states for
/// every speaker's panel), five voices ("Voices/music1" … "music5", each with its own clip of
/// that name), the buttons "Canvas/Next" (withheld at the start) and "Canvas/Next2" (offered),
/// and the dialogue component on "Dialogue" with all of them in its fields. The scenes the
/// dialogues load exist, empty.
class StoryStage {
  public:
    /// Loads the stage with a dialogue of `dialogueClass`, given `fields`.
    void start(const std::string& dialogueClass, const nlohmann::json& fields) {
        for (const char* next : {"GodsIntro", "SelectChar", "storyLine2"})
            world.test().writeScene(next, {{"objects", nlohmann::json::array()}});
        nlohmann::json voices = nlohmann::json::array();
        for (int i = 1; i <= 5; ++i) {
            const std::string name = "music" + std::to_string(i);
            world.addClip(name);
            voices.push_back(
                {{"name", name},
                 {"components", {{{"class", "AudioSource"}, {"fields", {{"clip", name}}}}}}});
        }
        nlohmann::json states = nlohmann::json::array();
        for (const char* state : {"idle", "heavenTalks", "heroTalk2", "GoddessAisha", "heroTalk"})
            states.push_back({{"name", state}});
        world.load(
            {{{"name", "Speakers"},
              {"components",
               {{{"class", "Animator"}, {"fields", {{"controller", {{"states", states}}}}}}}}},
             {{"name", "Voices"}, {"children", voices}},
             {{"name", "Canvas"},
              {"components", {{{"class", "Canvas"}}}},
              {"children", {button("Next", false), button("Next2", true)}}},
             {{"name", "Dialogue"},
              {"components", {{{"class", dialogueClass}, {"fields", fields}}}}}});
    }

    /// Fields naming the stage's parts, by field name: "anim", "music1" … "music5", "btnNext",
    /// "btnNext2".
    static nlohmann::json parts(std::initializer_list<const char*> fields) {
        nlohmann::json named;
        for (const std::string field : fields) {
            if (field == "anim")
                named[field] = "Speakers";
            else if (field == "btnNext")
                named[field] = "Canvas/Next";
            else if (field == "btnNext2")
                named[field] = "Canvas/Next2";
            else
                named[field] = "Voices/" + field;
        }
        return named;
    }
    /// The parts of the gods' dialogues with panels (heavenTalks, HeroSpecial).
    static nlohmann::json godsTalkParts() {
        return parts({"anim", "btnNext", "music1", "music2", "music3", "music4", "music5"});
    }

    /// Runs frames until `seconds` of game time since the start have passed.
    void at(float seconds) {
        const long frame = std::lround(seconds * 60);
        while (world.engine().time().frameCount < frame) world.frames(1);
    }
    /// Calls an operation of the dialogue, as its button would.
    void press(const std::string& operation) { world.object("Dialogue").sendMessage(operation); }

    bool offered(const std::string& button) {
        return world.component<engine::Button>("Canvas/" + button).interactable();
    }
    int played(const std::string& clip) { return world.audio().timesPlayed(clip); }
    engine::Animator& speakers() { return world.component<engine::Animator>("Speakers"); }
    bool dialogueRemains() {
        auto* dialogue = world.engine().activeScene().findPath("Dialogue");
        return dialogue && !dialogue->isDestroyPending();
    }
    const std::string& scene() { return world.engine().activeScene().name(); }
    int errors() {
        int n = 0;
        for (const auto& line : world.engine().log().lines()) n += line.rfind("Error in ", 0) == 0;
        return n;
    }

    SmallWorld world;

  private:
    static nlohmann::json button(const std::string& name, bool interactable) {
        return {{"name", name},
                {"components",
                 {{{"class", "UiElement"}},
                  {{"class", "Image"}},
                  {{"class", "Button"}, {"fields", {{"interactable", interactable}}}}}}};
    }
};
