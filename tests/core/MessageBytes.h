#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// Builds MS-NRBF test messages by hand: hex for codes and numbers, strings length-prefixed.
///
///     MessageBytes().hex("0c 02000000").str("Lib").bytes
class MessageBytes {
  public:
    std::vector<std::uint8_t> bytes;

    /// Appends bytes written as hex digits; spaces are ignored ("05 01000000").
    MessageBytes& hex(std::string_view digits) {
        std::string packed;
        for (char c : digits)
            if (c != ' ' && c != '\n') packed += c;
        if (packed.size() % 2) throw std::invalid_argument("odd number of hex digits");
        for (size_t i = 0; i < packed.size(); i += 2)
            bytes.push_back(static_cast<std::uint8_t>(std::stoi(packed.substr(i, 2), nullptr, 16)));
        return *this;
    }
    /// Appends a string with its one-byte length (test strings are shorter than 128 bytes).
    MessageBytes& str(std::string_view text) {
        bytes.push_back(static_cast<std::uint8_t>(text.size()));
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }
    MessageBytes& i32(std::int32_t value) {
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> shift));
        return *this;
    }
};
