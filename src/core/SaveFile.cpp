#include "core/SaveFile.h"

#include <stdexcept>

#include "core/SaveFileError.h"
#include "core/SaveFileReader.h"
#include "core/SaveFileWriter.h"
#include "platform/core/FileAccess.h"

GameData SaveFile::load(const std::filesystem::path& path) const {
    const auto bytes = engine::FileAccess::readAllBytes(path);
    try {
        return SaveFileReader::decode(bytes);
    } catch (const SaveFileError& e) {
        throw std::runtime_error(path.string() + " is not a valid save: " + e.what());
    }
}

void SaveFile::save(const std::filesystem::path& path, const GameData& data) const {
    engine::FileAccess::writeAllBytes(path, SaveFileWriter::encode(data));
}
