#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace vf {

/// A file of lines that cannot fill the disk. When it reaches its size it becomes "<name>.1",
/// replacing the one before, and starts afresh. Lines that cannot be written are dropped.
class RollingFile {
public:
    /// With an empty path nothing is written.
    RollingFile(std::filesystem::path path, std::uintmax_t maxBytes);

    void WriteLine(std::string_view line);

private:
    void Open();
    void Roll();

    std::filesystem::path path_;
    std::uintmax_t maxBytes_;
    std::uintmax_t size_ = 0;
    std::ofstream stream_;
};

}  // namespace vf
