#pragma once

#include <filesystem>

#include "engine/base/log.h"

namespace vf {

/// A sink that writes every line to a file of bounded size, and to the terminal the errors or, if `verbose`, all.
LogSink LogToFile(const std::filesystem::path& path, bool verbose);

}  // namespace vf
