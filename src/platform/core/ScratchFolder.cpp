/*
 * Makes a folder with a unique name on construction and deletes it on destruction.
 */
#include "platform/core/ScratchFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace engine {

ScratchFolder::ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pawtrials-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern then holds the folder's real name.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary data folder in " +
                                 std::filesystem::temp_directory_path().string());
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
}

}  // namespace engine
