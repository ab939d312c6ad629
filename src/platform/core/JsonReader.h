#pragma once
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

/// Reads JSON text into a nlohmann::json document, the very document nlohmann::json::parse
/// makes of it (same values, same number kinds: unsigned, signed or floating), in well under
/// half the time: the game reads every scene, template and sheet description this way as it
/// starts. Text it does not take on its quick path (a syntax error, a number beyond double
/// range, a \u escape, a byte-order mark) goes to nlohmann's own parser, so every syntax error
/// is nlohmann's exception with nlohmann's message.
///
/// Two things JSON allows are refused, as nlohmann's parse_error with the byte where they were
/// found: nesting deeper than 256 levels (a deeper document would overflow the stack wherever
/// it is first copied), and a key given twice in one object (the last would win unseen).
class JsonReader {
  public:
    /// Throws nlohmann::json::exception (parse_error, out_of_range) for text that is not JSON
    /// or is refused as above.
    static nlohmann::json parse(std::string_view text);
};

}  // namespace engine
