#pragma once

#include <filesystem>

namespace vf {

/// The game's data/ folder: the nearest one beside the program or above it, whatever the working folder is.
/// Throws std::runtime_error when there is none.
std::filesystem::path FindAssetFolder();

/// The user's standard place for a game's files. Throws std::runtime_error when there is none.
std::filesystem::path UserDataFolder(const char* gameName);

}  // namespace vf
