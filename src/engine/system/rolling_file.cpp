/*
 * Appends lines to a file that is opened on the first write, counting its bytes so as to roll
 * before a line would pass the limit.
 */
#include "engine/system/rolling_file.h"

#include <utility>

namespace vf {

RollingFile::RollingFile(std::filesystem::path path, std::uintmax_t maxBytes)
    : path_(std::move(path)), maxBytes_(maxBytes) {}

void RollingFile::WriteLine(std::string_view line) {
    if (path_.empty()) return;
    if (!stream_.is_open()) Open();
    // An empty file takes even an oversized line, since rolling would gain nothing. With a limit
    // of 100 and 90 bytes written, a line of 9 and its newline still fit, while a line of 10 rolls
    // first.
    if (size_ > 0 && size_ + line.size() >= maxBytes_) Roll();
    // Flushed at once, since the last lines before a crash are the ones that matter.
    stream_ << line << '\n' << std::flush;
    size_ += line.size() + 1;
}

void RollingFile::Open() {
    std::error_code error;
    std::filesystem::create_directories(path_.parent_path(), error);
    const std::uintmax_t size = std::filesystem::file_size(path_, error);
    size_ = error ? 0 : size;
    stream_.open(path_, std::ios::app);
}

void RollingFile::Roll() {
    stream_.close();
    std::error_code ignored;
    std::filesystem::rename(path_, path_.string() + ".1", ignored);
    // Truncating keeps the limit even when the rename failed, at the cost of the old lines.
    stream_.open(path_, std::ios::trunc);
    size_ = 0;
}

}  // namespace vf
