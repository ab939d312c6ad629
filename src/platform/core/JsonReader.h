#pragma once
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

/// Reads JSON text into a nlohmann::json document, the very document nlohmann::json::parse
/// makes of it (same values, same number kinds: unsigned, signed or floating), in well under
/// half the time: the game reads every scene, template and sheet description this way as it
/// starts. Text it does not take on its quick path (a syntax error, a number beyond double
/// range, a \u escape, a byte-order mark, nesting deeper than 256) goes to nlohmann's own parser,
/// so every error is nlohmann's exception with nlohmann's message, exactly as before.
class JsonReader {
  public:
    /// Throws nlohmann::json::exception (parse_error, out_of_range) for text that is not JSON.
    static nlohmann::json parse(std::string_view text);
};

}  // namespace engine
