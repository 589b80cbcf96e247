/*
 * Creates the folder with mkdtemp, which writes the unique name into path_ in place, and ignores
 * errors on removal because a destructor must not throw.
 */
#include "harness/temp_folder.h"

#include <cstdlib>
#include <filesystem>

namespace vf {

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "voltfist-XXXXXX") {
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make a temporary folder");
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace vf
