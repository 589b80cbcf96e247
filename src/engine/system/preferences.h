#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace vf {

class World;

/// A few numbers kept beside the save file, in preferences.json. Reached by World::Get.
/// A damaged file counts as empty.
class Preferences {
public:
    explicit Preferences(World& world);

    /// 0 when there is no such entry.
    float GetFloat(const std::string& key) const;
    /// Writes the file at once.
    void SetFloat(const std::string& key, float value);

private:
    std::filesystem::path path_;
    std::map<std::string, double> values_;
};

}  // namespace vf
