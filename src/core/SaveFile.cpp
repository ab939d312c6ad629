/*
 * Moves a GameData between memory and disk through SaveFileReader, SaveFileWriter and FileAccess.
 * load and save let failures out as exceptions; loadOrSetAside and saveOrTellPlayer wrap them, log
 * the cause, show the player a notice and return normally.
 */
#include "core/SaveFile.h"

#include <stdexcept>

#include "core/SaveFileError.h"
#include "core/SaveFileReader.h"
#include "core/SaveFileWriter.h"
#include "platform/core/Engine.h"
#include "platform/core/FileAccess.h"
#include "platform/ui/Notices.h"

namespace {

/// A save of a hundred levels takes a few kilobytes.
constexpr std::uintmax_t fileLimit = 1u << 20;

constexpr const char* notSavedNotice = "Progress could not be saved";
constexpr const char* setAsideNotice = "Your save file could not be read and was kept aside";

}  // namespace

GameData SaveFile::load(const std::filesystem::path& path) const {
    // Stands outside the try, so a read failure keeps its own message; only a SaveFileError, which
    // knows the offset but not the path, is reworded below.
    const auto bytes = engine::FileAccess::readAllBytes(path, fileLimit);
    try {
        return SaveFileReader::decode(bytes);
    } catch (const SaveFileError& e) {
        throw std::runtime_error(path.string() + " is not a valid save: " + e.what());
    }
}

std::optional<GameData> SaveFile::loadOrSetAside(engine::Engine& engine,
                                                 const std::filesystem::path& path) const {
    if (!engine::FileAccess::holdsAnyFile(path)) return std::nullopt;
    try {
        return load(path);
    } catch (const std::exception& e) {
        std::string kept;
        // The move can fail too: its message then takes the place of the new name in the log, and
        // the caller still gets nothing instead of an exception.
        try {
            kept = "kept as " + engine::FileAccess::moveAside(path).string();
        } catch (const std::exception& moveError) {
            kept = moveError.what();
        }
        engine.log().write(std::string("Save file not read: ") + e.what() + "; " + kept +
                           ", playing on without it");
        engine::Notices::tell(engine, setAsideNotice);
        return std::nullopt;
    }
}

void SaveFile::save(const std::filesystem::path& path, const GameData& data) const {
    // encode finishes before writeAllBytes starts, so a record with too many levels throws while
    // the old file is untouched.
    engine::FileAccess::writeAllBytes(path, SaveFileWriter::encode(data));
}

bool SaveFile::saveOrTellPlayer(engine::Engine& engine, const std::filesystem::path& path,
                                const GameData& data) const {
    try {
        save(path, data);
        return true;
    } catch (const std::exception& e) {
        engine.log().write(std::string("Data not saved: ") + e.what());
        engine::Notices::tell(engine, notSavedNotice);
        return false;
    }
}
