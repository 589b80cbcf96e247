#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace vf {

/// The bytes of a file; nothing when it is missing or cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

/// Gives the file new content, making its folder if need be. Whenever the program dies or the
/// disk fills up, the file holds either all of the old bytes or all of the new ones.
[[nodiscard]] std::error_code ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

/// Renames a file to "<name>.<label>-N", with the first N that is free. Returns the new path, or
/// nothing when the file could not be moved.
std::optional<std::filesystem::path> MoveFileAside(const std::filesystem::path& path, std::string_view label);

}  // namespace vf
