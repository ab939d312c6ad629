#include "core/SaveFile.h"

#include <stdexcept>

#include "core/SaveFileError.h"
#include "core/SaveFileReader.h"
#include "core/SaveFileWriter.h"
#include "platform/core/Engine.h"
#include "platform/core/FileAccess.h"
#include "platform/ui/Notices.h"

namespace {

constexpr const char* notSavedNotice = "Progress could not be saved";

}  // namespace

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
