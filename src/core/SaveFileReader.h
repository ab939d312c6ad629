#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/GameData.h"
#include "core/NrbfMessage.h"

/// Decodes the content of game.dat: any conforming MS-NRBF message whose root is a GameData of
/// the save's shape (members found by name, in any order; arrays by reference or inline; null
/// arrays and entries; any library name). Repeated references to one LevelData give equal but
/// separate entries.
class SaveFileReader {
  public:
    /// The record the message holds. Throws SaveFileError, with the byte offset of the fault,
    /// for a malformed or cut-short message, an unknown record type, a length that cannot fit,
    /// a root that is not a GameData, or members of the wrong kind.
    static GameData decode(std::span<const std::uint8_t> bytes);

  private:
    using Object = NrbfMessage::Object;
    using Value = NrbfMessage::Value;

    /// Names a member in errors ("GameData.lives", "levelData[3].starsAwarded"); the text is
    /// built only when an error needs it.
    struct Where {
        std::string_view owner;
        std::size_t index = noIndex;
        std::string_view member;
        static constexpr std::size_t noIndex = static_cast<std::size_t>(-1);
        std::string text() const;
    };

    explicit SaveFileReader(const NrbfMessage& message) : message_(message) {}

    GameData gameData(const Object& root) const;
    std::optional<GameData::KeyFlags> keys(const Value& value, const Object& holder) const;
    std::optional<GameData::Levels> levels(const Value& value, const Object& holder) const;
    LevelData level(const Value& value, const Object& holder, std::size_t index) const;

    /// The object a reference names; fails when the value is no reference or names nothing.
    const Object& target(const Value& value, const Object& holder, const Where& where) const;
    /// Checks that object is of class className with exactly the members names (any order) and
    /// returns their values in the order of names.
    template <std::size_t N>
    std::array<const Value*, N> members(const Object& object, std::string_view className,
                                        const std::array<std::string_view, N>& names) const;
    static std::int32_t int32(const Value* value, const Object& holder, const Where& where);
    static bool boolean(const Value* value, const Object& holder, const Where& where);

    const NrbfMessage& message_;
};
