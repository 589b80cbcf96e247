#pragma once

#include <map>
#include <set>

#include "engine/render/gl/program.h"

namespace vf {

class Documents;

/// Compiles the files of data/shaders, each once for each set of features.
/// A line `#include "common/frame.glsl"` pastes in another file of that folder, once.
class ShaderLibrary {
public:
    explicit ShaderLibrary(const Documents& files) : files_(files) {}

    static bool Exists(const Documents& files, std::string_view name);

    /// `features` are names to define, separated by spaces. Throws for a missing or faulty shader.
    const gl::Program& Get(std::string_view name, std::string_view features = {});
    std::size_t CompiledCount() const { return programs_.size(); }

private:
    std::string ReadWithIncludes(const std::string& file, std::set<std::string>& included) const;

    const Documents& files_;
    std::map<std::string, gl::Program> programs_;
};

}  // namespace vf
