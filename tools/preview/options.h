#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace vf::preview {

/// What to show and how; --help explains each.
struct Options {
    std::vector<std::string> subjects;
    std::string overrides = "{}";
    float spacing = 0;
    std::string out = "preview.png";
    Vec2 size{540, 960};
    std::string sky = "Blue";
    std::optional<Vec3> eye;
    std::optional<Vec3> lookAt;
    float fieldOfView = 40;
    std::vector<std::string> calls;
    float seconds = 0;
    int frames = 1;
    float every = 0.1f;
    bool measure = false;

    bool ShowsScene() const { return subjects.front().starts_with("scenes/"); }
};

/// Prints the help or the mistake and exits when the arguments do not ask for a picture.
Options ParseOptions(int argc, char** argv);

}  // namespace vf::preview
