#include "engine/system/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace vf {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error) {
        file_ = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (file_ < 0) error.assign(errno, std::generic_category());
    }
    if (error) throw std::system_error(error, "cannot use the data folder " + folder.string());

    // A file system that cannot lock at all fails with another code, and is no reason not to play.
    if (flock(file_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(file_);
        throw std::runtime_error("another copy of the game is already using " + folder.string());
    }
}

FolderLock::~FolderLock() { close(file_); }

}  // namespace vf
