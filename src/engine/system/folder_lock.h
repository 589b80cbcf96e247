#pragma once

#include <filesystem>

namespace vf {

/// Keeps a second copy of the game out of a data folder. The system lets go of the lock when the
/// program ends, however it ends.
class FolderLock {
public:
    /// Makes the folder if need be. Throws std::runtime_error, with a line for the player, when the
    /// folder is in use or cannot be written.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();

    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int file_ = -1;
};

}  // namespace vf
