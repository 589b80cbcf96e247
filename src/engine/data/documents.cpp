/*
 * Turns paths relative to the data folder into parsed values, raw bytes or lists of names. A
 * lookup goes from memory to disk: Find returns what was parsed or added earlier, and otherwise
 * reads the file and lets Add parse and store it. Reads from disk pass through Exists, which
 * refuses paths that lead out of the folder.
 */
#include "engine/data/documents.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/text.h"

namespace vf {

namespace fs = std::filesystem;

bool Documents::IsInside(std::string_view path) {
    const fs::path steps(path);
    // Whole steps are compared, so `a..b/c` passes, while `a/../b` is refused although it would
    // end inside.
    return !steps.has_root_path() && std::ranges::none_of(steps, [](const fs::path& step) { return step == ".."; });
}

void Documents::RequireInside(const Value& path) {
    if (!IsInside(path.Text())) path.Fail(Concat("'", path.Text(), "' leads out of the data folder"));
}

const Value* Documents::Find(const std::string& path) {
    if (!parsed_.contains(path)) {
        const auto yaml = ReadFile(path + ".yaml");
        if (!yaml) return nullptr;
        Add(path, *yaml);
    }
    // Map nodes stay put, so the pointer survives later additions, but adding the same path again
    // changes the value behind it.
    return &parsed_.at(path);
}

const Value& Documents::Require(const Value& path) {
    RequireInside(path);
    const Value* document = Find(path.Text());
    if (!document) path.Fail(Concat("there is no file '", path.Text(), "'"));
    return *document;
}

void Documents::Add(const std::string& path, const std::string& yaml) {
    parsed_.insert_or_assign(path, Value::Parse(yaml, path + ".yaml"));
}

bool Documents::Exists(const std::string& file) const {
    if (!IsInside(file)) return false;
    std::error_code ignored;
    return fs::is_regular_file(fs::path(folder_) / file, ignored);
}

std::optional<std::string> Documents::ReadFile(const std::string& file) const {
    if (!Exists(file)) return std::nullopt;
    std::ifstream stream(fs::path(folder_) / file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream bytes;
    // An empty file gives an empty string, not none.
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

std::vector<std::string> Documents::List(const std::string& subfolder, const std::string& extension) const {
    std::vector<std::string> paths;
    std::error_code missing;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(folder_) / subfolder, missing)) {
        if (entry.path().extension() != extension) continue;
        // With the folder `data`, `data/ui/menu.yaml` becomes `ui/menu`, with forward slashes on
        // every platform, which is the form that Find takes.
        paths.push_back(entry.path().lexically_relative(folder_).replace_extension().generic_string());
    }
    std::ranges::sort(paths);
    return paths;
}

bool IsFragment(std::string_view path) { return Split(path, '/').back().starts_with('_'); }

std::vector<Value> BasesOf(const Value& map) {
    const Value* bases = map.Find("extends");
    if (!bases) return {};
    // A single path becomes a list of one; an `extends` left empty gives no bases, and a map fails
    // in Items.
    return bases->IsScalar() ? std::vector{*bases} : bases->Items();
}

}  // namespace vf
