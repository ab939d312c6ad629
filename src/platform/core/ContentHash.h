#pragma once
#include <string>
#include <string_view>

namespace engine {

/// A short name for a file's content: the 64-bit FNV-1a hash of its bytes as 16 lowercase hex
/// digits. It tells one content from another (a level's data that changed, a run file edited
/// since it was named); it is no seal against a forger, who can always hash what he made.
std::string contentHash(std::string_view bytes);
/// Whether text has the form contentHash gives (so it can name a file as it stands).
bool isContentHash(std::string_view text);

}  // namespace engine
