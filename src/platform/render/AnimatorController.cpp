/*
 * Reads an animator controller from JSON, given inline or as a file name, and refuses bad input
 * through LoadContext::fail, which does not return. Parameters are read before states and states
 * before rules, whatever their order in the document, because rules are checked against both by
 * name. The readers open a FieldScope around nested values so that a failure is tied to the place
 * it came from. The index and length lookups at the top serve the animator during playback as
 * well.
 */
#include "platform/render/AnimatorController.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/render/AssetError.h"
#include "platform/render/SpriteLibrary.h"

namespace engine {

// The longer of the two tracks counts: 6 frames at 12 fps last 0.5 s, but a last keyframe at 0.8 s
// makes the state 0.8 s long. A rate of 0 or less counts as no frame time, which avoids the
// division.
float AnimatorState::length() const {
    const float framesLength = frames.empty() || fps <= 0 ? 0 : frames.size() / fps;
    const float offsetsLength = offsets.empty() ? 0 : offsets.back().time;
    return std::max(framesLength, offsetsLength);
}

// With duplicate names the first state wins; -1 stands for no match, and callers test for it.
int AnimatorController::stateIndex(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

namespace {

using Json = nlohmann::json;

const AnimatorParameter* findParameter(const AnimatorController& controller,
                                       std::string_view name) {
    for (const auto& p : controller.parameters)
        if (p.name == name) return &p;
    return nullptr;
}

void readParameters(const Json& j, LoadContext& c, AnimatorController& out) {
    FieldScope scope(c, "parameters");
    if (!j.is_object()) c.fail("expected an object of parameter names and starting values");
    for (const auto& [name, value] : j.items()) {
        AnimatorParameter p;
        p.name = name;
        // The kind follows from the JSON value: true becomes a Bool starting at 1, 3 an integer
        // starting at 3, and the text "trigger" a trigger. A fraction such as 1.5 is refused.
        if (value.is_boolean()) {
            p.kind = AnimatorParameter::Kind::Bool;
            p.initial = value.get<bool>() ? 1 : 0;
        } else if (value.is_number_integer()) {
            FieldScope inner(c, name);
            p.initial = checkedNumber<int>(value, c);
        } else if (value == "trigger") {
            p.kind = AnimatorParameter::Kind::Trigger;
        } else {
            FieldScope inner(c, name);
            c.fail("expected a whole number, true/false or \"trigger\"");
        }
        out.parameters.push_back(std::move(p));
    }
}

void readAnimation(const Json& name, LoadContext& c, AnimatorState& state) {
    if (!name.is_string()) c.fail("expected \"SHEET:ANIMATION\"");
    const std::string reference = name.get<std::string>();
    // Splitting at the last colon lets a sheet name contain colons: "a:b:run" means animation
    // "run" of sheet "a:b".
    const size_t colon = reference.rfind(':');
    if (colon == std::string::npos) c.fail("expected \"SHEET:ANIMATION\"");
    auto* library = c.engine().system<SpriteLibrary>();
    if (!library) c.fail("animations need the sprite library (installPresentation)");
    std::shared_ptr<const SpriteSheet> sheet;
    try {
        sheet = library->sheet(reference.substr(0, colon));
    } catch (const AssetError& e) {
        // Turns the library's error into a load failure, so it is reported with the field being
        // read.
        c.fail(e.what());
    }
    const SpriteAnimation* animation = sheet->animation(reference.substr(colon + 1));
    if (!animation)
        c.fail("sprite sheet '" + sheet->name() + "' has no animation '" +
               reference.substr(colon + 1) + "'");
    for (int frame : animation->frames) state.frames.emplace_back(sheet, frame);
    // These are the sheet's values; readState applies the state's own fps and loop after this.
    state.fps = animation->fps;
    state.loop = animation->loop;
}

void readOffsets(const Json& j, LoadContext& c, AnimatorState& state) {
    FieldScope scope(c, "offsets");
    if (!j.is_array()) c.fail("expected an array of [time, x, y] keyframes");
    for (const auto& key : j) {
        float values[4] = {0, 0, 0, 0};
        // Takes three or four numbers; z keeps its 0 when left out, so [0.5, 1, 2] is the offset
        // (1, 2, 0) at half a second.
        readFloats(key, c, values, 3, 4);
        // Equal times are allowed and make the offset jump. Animator::offsetAt depends on this
        // order when it looks for the pair of keys around a time.
        if (!state.offsets.empty() && values[0] < state.offsets.back().time)
            c.fail("keyframe times must not decrease");
        state.offsets.push_back({values[0], {values[1], values[2], values[3]}});
    }
}

AnimatorState readState(const Json& j, LoadContext& c) {
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string())
        c.fail("a state needs a \"name\"");
    AnimatorState state;
    state.name = j["name"].get<std::string>();
    FieldScope scope(c, state.name);
    // fps, loop and offsets are just recognised here and read after the loop. Otherwise the order
    // of keys would decide whether "animation" overwrites them.
    for (const auto& [key, value] : j.items()) {
        FieldScope field(c, key);
        if (key == "name") continue;
        if (key == "animation")
            readAnimation(value, c, state);
        else if (key == "frames")
            FieldCodec<std::vector<Sprite>>::read(value, c, state.frames);
        else if (key == "show")
            FieldCodec<std::vector<std::string>>::read(value, c, state.show);
        else if (key != "fps" && key != "loop" && key != "offsets")
            c.fail("unknown state field");
    }
    // Given beside "animation", these override the sheet's values.
    if (j.contains("fps")) FieldCodec<float>::read(j["fps"], c, state.fps);
    if (j.contains("loop")) FieldCodec<bool>::read(j["loop"], c, state.loop);
    if (j.contains("offsets")) readOffsets(j["offsets"], c, state);
    // Checked at the end, so it covers a rate taken from the sheet as well as one given in the
    // state.
    if (state.fps <= 0) c.fail("fps must be above 0");
    return state;
}

// Expects the parameters to be in ctl already, since the declared kind decides which tests are
// allowed: trigger for triggers, "is" for booleans and the four comparisons for integers.
AnimatorCondition readCondition(const Json& j, LoadContext& c, const AnimatorController& ctl) {
    using Op = AnimatorCondition::Op;
    using Kind = AnimatorParameter::Kind;
    if (!j.is_object()) c.fail("expected a condition object");
    AnimatorCondition condition;
    const bool isTrigger = j.contains("trigger");
    // A missing "parameter" gives a null value, which the string check refuses. The conditional
    // yields a temporary, and binding it to a const reference keeps it alive to the end of the
    // function.
    const Json& name = isTrigger ? j["trigger"] : j.value("parameter", Json());
    if (!name.is_string()) c.fail("a condition needs a \"parameter\" or \"trigger\" name");
    condition.parameter = name.get<std::string>();
    const AnimatorParameter* parameter = findParameter(ctl, condition.parameter);
    if (!parameter) c.fail("no parameter '" + condition.parameter + "'");
    const Kind expected = parameter->kind;
    static const std::pair<const char*, Op> numberOps[] = {{"equals", Op::Equals},
                                                           {"notEquals", Op::NotEquals},
                                                           {"greater", Op::Greater},
                                                           {"less", Op::Less}};
    if (isTrigger) {
        if (expected != Kind::Trigger) c.fail("'" + condition.parameter + "' is not a trigger");
        condition.op = Op::Triggered;
        return condition;
    }
    if (j.contains("is")) {
        if (expected != Kind::Bool || !j["is"].is_boolean())
            c.fail("\"is\" takes true or false and a boolean parameter");
        condition.op = j["is"].get<bool>() ? Op::IsTrue : Op::IsFalse;
        return condition;
    }
    // A condition holds a single comparison, so a range such as above 1 and below 5 takes two
    // entries in "when".
    for (const auto& [key, op] : numberOps)
        if (j.contains(key)) {
            if (expected != Kind::Integer || !j[key].is_number_integer())
                c.fail(std::string("\"") + key +
                       "\" takes a whole number and an integer parameter");
            condition.op = op;
            FieldScope inner(c, key);
            condition.value = checkedNumber<int>(j[key], c);
            return condition;
        }
    c.fail("a condition needs one of equals, notEquals, greater, less, is or trigger");
}

AnimatorRule readRule(const Json& j, LoadContext& c, const AnimatorController& ctl) {
    if (!j.is_object()) c.fail("expected a rule object");
    AnimatorRule rule;
    // Without "from" the rule applies in any state other than its target. A missing "to" becomes
    // an empty name, which the state check below refuses unless a state is really called that.
    rule.from = j.value("from", std::string("*"));
    rule.to = j.value("to", std::string());
    rule.afterEnd = j.value("afterEnd", false);
    if (rule.from != "*" && ctl.stateIndex(rule.from) < 0) c.fail("no state '" + rule.from + "'");
    if (ctl.stateIndex(rule.to) < 0) c.fail("no state '" + rule.to + "' to go to");
    // Without "when" the list stays empty, and the rule then depends on from and afterEnd alone.
    const Json when = j.value("when", Json::array());
    for (size_t i = 0; i < when.size(); ++i) {
        FieldScope scope(c, "when[" + std::to_string(i) + "]");
        rule.when.push_back(readCondition(when[i], c, ctl));
    }
    return rule;
}

void readController(const Json& j, LoadContext& c, AnimatorController& out) {
    if (!j.is_object()) c.fail("expected an animator controller object or a file name");
    // Clears what an earlier read left, as the readers below append to the lists.
    out = {};
    // Unknown keys are refused before anything is read, so a misspelt "rules" fails instead of
    // passing as a controller without rules.
    for (const auto& [key, value] : j.items())
        if (key != "parameters" && key != "states" && key != "rules" && key != "start") {
            FieldScope scope(c, key);
            c.fail("unknown controller field");
        }
    if (j.contains("parameters")) readParameters(j["parameters"], c, out);
    const Json states = j.value("states", Json::array());
    for (size_t i = 0; i < states.size(); ++i) {
        FieldScope scope(c, "states[" + std::to_string(i) + "]");
        out.states.push_back(readState(states[i], c));
    }
    const Json rules = j.value("rules", Json::array());
    for (size_t i = 0; i < rules.size(); ++i) {
        FieldScope scope(c, "rules[" + std::to_string(i) + "]");
        // out already holds the parameters and the full list of states, so a rule may name a state
        // listed after the one it leaves.
        out.rules.push_back(readRule(rules[i], c, out));
    }
    // The first state is the default start. A controller without states gets an empty start, which
    // is accepted and leaves the animator without a state.
    out.start = j.value("start", out.states.empty() ? std::string() : out.states.front().name);
    if (!out.start.empty() && out.stateIndex(out.start) < 0)
        c.fail("no start state '" + out.start + "'");
}

}  // namespace

void FieldCodec<AnimatorController>::read(const Json& j, LoadContext& c, AnimatorController& out) {
    if (!j.is_string()) {
        readController(j, c, out);
        return;
    }
    // The name "hero" becomes "animators/hero.json". The document read from there must be an
    // object, so a file cannot pass on to another file by name.
    const std::string file = "animators/" + j.get<std::string>() + ".json";
    Json document;
    try {
        document = c.engine().assets().readJson(file);
    } catch (const std::exception& e) {
        c.fail(e.what());
    }
    // Opened after the file is read, so failures in its content are placed under the file, while a
    // failure to read it belongs to the field that named it.
    FieldScope scope(c, file);
    readController(document, c, out);
}

}  // namespace engine
