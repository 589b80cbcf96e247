/*
 * Turns the program's folder and the user's preference folder, as SDL reports them, into paths,
 * and climbs from the first to find the game's data.
 */
#include "engine/system/folders.h"

#include <SDL.h>

#include <memory>
#include <stdexcept>

namespace vf {
namespace {

// Owns SDL's string, which is freed on return, once the path has copied it. A null becomes an
// exception that ends in SDL's own error text.
std::filesystem::path TakePath(char* path, const char* failure) {
    const std::unique_ptr<char, decltype(&SDL_free)> owned(path, SDL_free);
    if (!owned) throw std::runtime_error(std::string(failure) + SDL_GetError());
    // Without the closing slash.
    return std::filesystem::path(path).parent_path();
}

}  // namespace

std::filesystem::path FindAssetFolder() {
    const std::filesystem::path program = TakePath(SDL_GetBasePath(), "cannot tell where the program is: ");
    // The climb stops at the root, which is not searched itself: from /opt/game/bin it tries that
    // folder, /opt/game and /opt.
    for (auto folder = program; folder.has_relative_path(); folder = folder.parent_path()) {
        std::error_code ignored;
        if (std::filesystem::exists(folder / "data/settings/project.yaml", ignored)) return folder / "data";
    }
    throw std::runtime_error("cannot find the game's data/ folder in or above " + program.string());
}

std::filesystem::path UserDataFolder(const char* gameName) {
    return TakePath(SDL_GetPrefPath("", gameName), "there is no folder for saved games, so name one with --data-dir: ");
}

}  // namespace vf
