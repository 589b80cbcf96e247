#pragma once

#include <string>

namespace vf {

/// A new empty folder that is removed again with all it holds.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

}  // namespace vf
