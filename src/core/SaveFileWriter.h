#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/GameData.h"
#include "core/SaveFormat.h"

/// Encodes a GameData as one MS-NRBF message, the content of game.dat: header, library, the
/// GameData class, the keyFound and levelData arrays and their LevelData entries, message end.
/// Null arrays are written as ObjectNull and get no array record; runs of null entries as
/// ObjectNull (one), ObjectNullMultiple256 (2 to 255) or ObjectNullMultiple (more).
class SaveFileWriter {
  public:
    using Bytes = std::vector<std::uint8_t>;

    /// The message for data. Throws std::length_error for more than saveformat::maxLevels
    /// entries, a record no reader would take back.
    static Bytes encode(const GameData& data);

  private:
    SaveFileWriter();

    void writeRoot(const GameData& data, std::int32_t keysId, std::int32_t levelsId);
    void writeKeys(std::int32_t id, const GameData::KeyFlags& keys);
    void writeLevels(std::int32_t id, const GameData::Levels& levels);
    void writeNullRun(std::int32_t count);
    void writeLevel(std::int32_t id, const LevelData& level);

    /// One byte holding a code of the format.
    template <class Code>
    void code(Code value) {
        byte(static_cast<std::uint8_t>(value));
    }
    void byte(std::uint8_t value) { bytes_.push_back(value); }
    void boolean(bool value) { byte(value ? 1 : 0); }
    void int32(std::int32_t value);
    void string(std::string_view text);
    void reference(std::int32_t id);

    Bytes bytes_;
    std::int32_t nextId_ = 0;
    std::int32_t levelMetadataId_ = 0;  // the id of the entry that carries LevelData's members
};
