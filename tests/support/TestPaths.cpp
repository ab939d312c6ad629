/*
 * Hands out folder paths that three macros fix at compile time.
 */
#include "support/TestPaths.h"

namespace testPaths {
const std::string& sourceDir() {
    // Built on the first call, so static initialisers in other files can use it.
    static const std::string folder = PAWTRIALS_SOURCE_DIR;
    return folder;
}
const std::string& binaryDir() {
    static const std::string folder = PAWTRIALS_BINARY_DIR;
    return folder;
}
const std::string& testDir() {
    static const std::string folder = PAWTRIALS_TEST_DIR;
    return folder;
}
}  // namespace testPaths
