#pragma once

#include <map>
#include <optional>

#include "engine/data/value.h"

namespace vf {

/// The files of the game's data folder, each parsed at most once.
/// A path is relative to that folder; that of a YAML file is written without its ".yaml".
/// No path leads out of it: one that starts at the root or steps up is taken for a missing file.
class Documents {
public:
    explicit Documents(std::string folder) : folder_(std::move(folder)) {}

    static bool IsInside(std::string_view path);
    /// Throws a DataError at a scalar whose path leads out of the folder.
    static void RequireInside(const Value& path);

    /// None when there is no such YAML file.
    const Value* Find(const std::string& path);
    /// The YAML file that a scalar names. Throws a DataError at that scalar when there is none.
    const Value& Require(const Value& path);
    /// Makes `yaml` the content of `path`, whether or not such a file exists.
    void Add(const std::string& path, const std::string& yaml);

    bool Exists(const std::string& file) const;
    /// The bytes of any file, named with its extension.
    std::optional<std::string> ReadFile(const std::string& file) const;
    /// The files in and below a subfolder that have this extension, named without it, sorted.
    std::vector<std::string> List(const std::string& subfolder, const std::string& extension = ".yaml") const;

private:
    std::string folder_;
    std::map<std::string, Value> parsed_;
};

/// A file whose name starts with "_" is whole only inside the files that extend it.
bool IsFragment(std::string_view path);

/// The paths named by a map's `extends`, which holds one or a list of them.
std::vector<Value> BasesOf(const Value& map);

}  // namespace vf
