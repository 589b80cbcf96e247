/*
 * Reads whole files and replaces them so that a crash leaves either the old content or the new.
 * ReplaceFile writes a draft beside the target, syncs it, renames it over the target and then
 * syncs the folder; this order is what the promise rests on. Each of these system calls first asks
 * IsFailed, through which FailFileStep can make a chosen step report an error. Those requests are
 * shared by the whole process and guarded by a mutex.
 */
#include "engine/system/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <mutex>

namespace vf {
namespace {

namespace fs = std::filesystem;

std::error_code LastError() { return {errno, std::generic_category()}; }

struct Failure {
    int error = 0;
    int times = 0;
    fs::path path;  ///< Empty for any.
};

struct Failures {
    std::mutex mutex;
    std::array<Failure, 6> pending;  ///< By step.
    // Lets ordinary calls skip the mutex. It stays true after the requested failures are used up,
    // until ClearFileFailures.
    std::atomic<bool> isAny = false;
};

Failures& PendingFailures() {
    static Failures failures;
    return failures;
}

/// True, with errno set, when a failure was asked for at this step.
bool IsFailed(FileStep step, const fs::path& path) {
    Failures& failures = PendingFailures();
    if (!failures.isAny.load(std::memory_order_relaxed)) return false;
    const std::scoped_lock lock(failures.mutex);
    Failure& failure = failures.pending.at(static_cast<size_t>(step));
    // A request for another path is left as it is and not counted down.
    if (failure.times <= 0 || (!failure.path.empty() && failure.path != path)) return false;
    --failure.times;
    errno = failure.error;
    return true;
}

int Open(const fs::path& path, int flags, mode_t mode = 0) {
    return IsFailed(FileStep::Open, path) ? -1 : open(path.c_str(), flags, mode);
}

std::error_code WriteAll(int file, const fs::path& path, std::string_view bytes) {
    while (!bytes.empty()) {
        // A write may take only part of the bytes, and the loop then offers the rest. EINTR means
        // that nothing was written, so the same bytes are tried again.
        const ssize_t written = IsFailed(FileStep::Write, path) ? -1 : write(file, bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            return LastError();
        }
    }
    return {};
}

std::error_code WriteAndSync(const fs::path& path, std::string_view bytes) {
    // O_TRUNC clears a draft left by an earlier run, and O_NOFOLLOW refuses to write through a
    // symbolic link of that name.
    const int file = Open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (file < 0) return LastError();
    std::error_code error = WriteAll(file, path, bytes);
    if (!error && (IsFailed(FileStep::Sync, path) || fdatasync(file) != 0)) error = LastError();
    // The file is closed after a failure too, but the earlier error is the one reported.
    if (close(file) != 0 && !error) error = LastError();
    return error;
}

/// A rename lives in its folder, which must reach the disk too before the new name can be counted on.
std::error_code SyncFolder(const fs::path& folder) {
    // A bare file name has an empty parent path, which open would refuse.
    const fs::path opened = folder.empty() ? fs::path(".") : folder;
    const int file = Open(opened, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (file < 0) return LastError();
    std::error_code error;
    if (IsFailed(FileStep::SyncFolder, opened) || fsync(file) != 0) error = LastError();
    close(file);
    return error;
}

}  // namespace

FileBytes ReadFileBytes(const fs::path& path) {
    FileBytes result;
    const int file = Open(path, O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        result.error = LastError();
        return result;
    }
    struct stat status {};
    // The size is only a hint for the reservation. Reading goes on until read returns 0, so a file
    // that grows meanwhile is still read to its end.
    if (fstat(file, &status) == 0) result.bytes.reserve(static_cast<size_t>(std::max<off_t>(status.st_size, 0)));
    std::array<char, 1 << 16> chunk{};
    for (;;) {
        const ssize_t got = IsFailed(FileStep::Read, path) ? -1 : read(file, chunk.data(), chunk.size());
        if (got > 0) {
            result.bytes.append(chunk.data(), static_cast<size_t>(got));
        } else if (got == 0) {
            break;
        } else if (errno != EINTR) {
            result.error = LastError();
            // A half-read file is not handed out: an error comes with no bytes.
            result.bytes.clear();
            break;
        }
    }
    close(file);
    return result;
}

std::optional<std::string> ReadWholeFile(const fs::path& path) {
    FileBytes result = ReadFileBytes(path);
    if (result.error) return std::nullopt;
    return std::move(result.bytes);
}

std::error_code ReplaceFile(const fs::path& path, std::string_view bytes) {
    std::error_code error;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
    if (error) return error;

    // In the same folder, so the rename normally stays within one file system and replaces the
    // target in one step.
    const fs::path draft = path.string() + ".tmp";
    error = WriteAndSync(draft, bytes);
    if (!error && (IsFailed(FileStep::Rename, path) || rename(draft.c_str(), path.c_str()) != 0)) error = LastError();
    if (error) {
        unlink(draft.c_str());
        return error;
    }
    // An error from here comes after the rename, so the new content is already in place under its
    // name.
    return SyncFolder(path.parent_path());
}

std::optional<fs::path> MoveFileAside(const fs::path& path, std::string_view label) {
    std::error_code error;
    for (int number = 1;; ++number) {
        const fs::path aside = fmt::format("{}.{}-{}", path.string(), label, number);
        // symlink_status does not follow links, so a dangling link also counts as a taken name and
        // the next number is tried.
        if (fs::exists(fs::symlink_status(aside, error))) continue;
        fs::rename(path, aside, error);
        if (error) return std::nullopt;
        return aside;
    }
}

void FailFileStep(FileStep step, std::errc error, int times, const fs::path& path) {
    Failures& failures = PendingFailures();
    const std::scoped_lock lock(failures.mutex);
    // There is one slot for each step, so a new request replaces the last. ReplaceFile opens,
    // writes and syncs under the draft's name, so a path given for those steps must end in ".tmp",
    // while Rename matches the final path.
    failures.pending.at(static_cast<size_t>(step)) = {static_cast<int>(error), times, path};
    failures.isAny = true;
}

void ClearFileFailures() {
    Failures& failures = PendingFailures();
    const std::scoped_lock lock(failures.mutex);
    failures.pending = {};
    failures.isAny = false;
}

}  // namespace vf
