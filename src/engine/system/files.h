#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace vf {

/// The bytes of a file; nothing when it is missing or cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

/// The bytes of a file, or why they could not be had: no_such_file_or_directory when there is none.
struct FileBytes {
    std::string bytes;
    std::error_code error;
};
FileBytes ReadFileBytes(const std::filesystem::path& path);

/// Gives the file new content, making its folder if need be. Whenever the program dies, the power goes or the
/// disk fills up, the file holds either all of the old bytes or all of the new ones.
[[nodiscard]] std::error_code ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

/// Renames a file to "<name>.<label>-N", with the first N that is free. Returns the new path, or
/// nothing when the file could not be moved.
std::optional<std::filesystem::path> MoveFileAside(const std::filesystem::path& path, std::string_view label);

/// The steps of reading and replacing a file, each of which a failing disk can refuse.
enum class FileStep { Open, Read, Write, Sync, Rename, SyncFolder };

/// Makes the next `times` passes through `step` fail with `error`, as a failing disk would; for trying out what
/// the game does then. With a path, only the passes for that file or folder count. Every thread sees it.
void FailFileStep(FileStep step, std::errc error, int times = 1, const std::filesystem::path& path = {});
/// Takes back every failure that has not happened yet.
void ClearFileFailures();

}  // namespace vf
