/*
 * Reads the bindings file into lists of axes, buttons and key aliases, finds them by name, and
 * writes their key names into texts shown to the player. fromJson() walks the document with a
 * Reader, which turns each entry into a binding and throws at the first one it does not know, so a
 * mistyped entry is reported instead of ignored. The positions returned by axisIndex() and
 * buttonIndex() are what callers use to reach a binding.
 */
#include "platform/input/InputBindings.h"

#include <stdexcept>

namespace engine {

namespace {

/// Reads one part of the bindings file; errors name the file and the path inside it.
class Reader {
  public:
    // Keeps a reference, so the file name must outlive the reader; fromJson() holds both for the
    // length of one call.
    explicit Reader(const std::string& file) : file_(file) {}

    [[noreturn]] void fail(const std::string& path, const std::string& what) const {
        throw std::runtime_error(file_ + ": " + path + ": " + what);
    }

    // Returns its argument, not a copy, so the callers can check and loop over the document in one
    // expression.
    const nlohmann::json& object(const nlohmann::json& j, const std::string& path) const {
        if (!j.is_object()) fail(path, "expected an object");
        return j;
    }

    // Shared by keys, pad buttons and sticks, which differ in the lookup function and the word
    // used in errors. An empty list is accepted and binds nothing.
    template <class E>
    std::vector<E> names(const nlohmann::json& j, const std::string& path,
                         std::optional<E> (*lookup)(std::string_view), const char* kind) const {
        if (!j.is_array()) fail(path, "expected a list of names");
        std::vector<E> out;
        for (const auto& item : j) {
            // An item that is no string counts as not found. The error prints it as JSON, so the
            // number 5 gives "no key named 5".
            const auto found = item.is_string() ? lookup(item.get<std::string>()) : std::nullopt;
            if (!found) fail(path, "no " + std::string(kind) + " named " + item.dump());
            out.push_back(*found);
        }
        return out;
    }

    std::vector<Key> keys(const nlohmann::json& j, const std::string& path) const {
        return names<Key>(j, path, keyNamed, "key");
    }
    std::vector<GamepadButton> buttons(const nlohmann::json& j, const std::string& path) const {
        return names<GamepadButton>(j, path, gamepadButtonNamed, "gamepad button");
    }

    // Every entry is optional and leaves its part of the binding at the default. The path grows
    // with the depth, so an error in the positive keys of an axis Move is reported at
    // "axes.Move.positive".
    AxisBinding axis(const std::string& name, const nlohmann::json& j) const {
        const std::string path = "axes." + name;
        AxisBinding binding;
        binding.name = name;
        for (const auto& [key, value] : object(j, path).items()) {
            const std::string at = path + "." + key;
            if (key == "negative")
                binding.negativeKeys = keys(value, at);
            else if (key == "positive")
                binding.positiveKeys = keys(value, at);
            else if (key == "gamepadNegative")
                binding.negativeButtons = buttons(value, at);
            else if (key == "gamepadPositive")
                binding.positiveButtons = buttons(value, at);
            else if (key == "sticks")
                binding.sticks = names<GamepadAxis>(value, at, gamepadAxisNamed, "stick");
            else if (key == "invertSticks" && value.is_boolean())
                binding.invertSticks = value.get<bool>();
            else
                fail(at, "unknown entry or wrong type");
        }
        return binding;
    }

    ButtonBinding button(const std::string& name, const nlohmann::json& j) const {
        const std::string path = "buttons." + name;
        ButtonBinding binding;
        binding.name = name;
        for (const auto& [key, value] : object(j, path).items()) {
            const std::string at = path + "." + key;
            if (key == "keys")
                binding.keys = keys(value, at);
            else if (key == "gamepad")
                binding.gamepadButtons = buttons(value, at);
            else
                fail(at, "unknown entry");
        }
        return binding;
    }

  private:
    const std::string& file_;
};

}  // namespace

// The JSON library keeps an object's entries sorted by name, so axes and buttons are stored in
// that order and not in the file's. Their indices follow from it.
InputBindings InputBindings::fromJson(const nlohmann::json& document, const std::string& file) {
    const Reader reader(file);
    InputBindings bindings;
    for (const auto& [key, value] : reader.object(document, "top level").items()) {
        if (key == "axes") {
            for (const auto& [name, axis] : reader.object(value, key).items())
                bindings.axes.push_back(reader.axis(name, axis));
        } else if (key == "buttons") {
            for (const auto& [name, button] : reader.object(value, key).items())
                bindings.buttons.push_back(reader.button(name, button));
        } else if (key == "keyAliases") {
            for (const auto& [name, pads] : reader.object(value, key).items()) {
                // The entry's name is the key that is stood in for, and its list holds the pad
                // buttons that act as that key.
                const auto aliased = keyNamed(name);
                if (!aliased) reader.fail(key, "no key named \"" + name + "\"");
                bindings.keyAliases.push_back({*aliased, reader.buttons(pads, key + "." + name)});
            }
        } else if (key == "stickDeadZone" && value.is_number()) {
            bindings.stickDeadZone = value.get<float>();
        } else {
            reader.fail(key, "unknown entry or wrong type");
        }
    }
    return bindings;
}

// An exact, case-sensitive match; the first one wins. The index holds only as long as the list is
// unchanged, and -1 means the name is not bound.
int InputBindings::axisIndex(std::string_view name) const {
    for (size_t i = 0; i < axes.size(); ++i)
        if (axes[i].name == name) return static_cast<int>(i);
    return -1;
}

int InputBindings::buttonIndex(std::string_view name) const {
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace engine

namespace engine {

namespace {

// Two bound keys A and D give "A / D". Nothing bound gives an empty text, which withBoundNames()
// takes as a sign to keep the placeholder.
template <typename T>
std::string joinedNames(const std::vector<T>& bound) {
    std::string text;
    for (const T& each : bound) text += (text.empty() ? "" : " / ") + std::string(nameOf(each));
    return text;
}

}  // namespace

// Replaces {name} with the keys of a button, {name-} or {name+} with those of one side of an axis,
// and a leading pad: picks the pad buttons instead. With Jump bound to the keys A and D, "Press
// {Jump}" becomes "Press A / D".
std::string InputBindings::withBoundNames(std::string_view text) const {
    std::string out;
    for (size_t at = 0; at < text.size();) {
        const size_t open = text.find('{', at);
        const size_t close = open == std::string_view::npos ? open : text.find('}', open);
        // Without a complete pair of braces ahead, the rest is copied as it stands and the loop
        // ends.
        if (close == std::string_view::npos) {
            out += text.substr(at);
            break;
        }
        out += text.substr(at, open - at);
        std::string_view name = text.substr(open + 1, close - open - 1);
        // The prefix goes first and the sign after it: "pad:Move-" becomes "Move-", then "Move"
        // with side -1.
        const bool pad = name.starts_with("pad:");
        if (pad) name.remove_prefix(4);
        // A trailing sign always means an axis side, so such a name is looked up among the axes
        // and not among the buttons.
        const int side = name.ends_with('-') ? -1 : name.ends_with('+') ? 1 : 0;
        if (side != 0) name.remove_suffix(1);
        std::string names;
        if (side == 0 && buttonIndex(name) >= 0) {
            const ButtonBinding& b = buttons[static_cast<size_t>(buttonIndex(name))];
            names = pad ? joinedNames(b.gamepadButtons) : joinedNames(b.keys);
        } else if (side != 0 && axisIndex(name) >= 0) {
            const AxisBinding& a = axes[static_cast<size_t>(axisIndex(name))];
            names = pad ? joinedNames(side < 0 ? a.negativeButtons : a.positiveButtons)
                        : joinedNames(side < 0 ? a.negativeKeys : a.positiveKeys);
        }
        // An unknown name, or one with nothing bound on the chosen device, stays in the text with
        // its braces.
        out += names.empty() ? std::string(text.substr(open, close - open + 1)) : names;
        // Goes on behind the closing brace, so the names just put in are not searched for
        // placeholders themselves.
        at = close + 1;
    }
    return out;
}

}  // namespace engine
