/*
 * Builds a shader's source from its features and files, and keeps the compiled program for later
 * calls. Get puts the defines first and lets ReadWithIncludes paste the files together. The set of
 * included files lives for one call, so each program gets its full text.
 */
#include "engine/render/shader_library.h"

#include "engine/base/text.h"
#include "engine/data/documents.h"

namespace vf {
namespace {

constexpr std::string_view kFolder = "shaders/";
constexpr std::string_view kExtension = ".glsl";

}  // namespace

bool ShaderLibrary::Exists(const Documents& files, std::string_view name) {
    return files.Exists(Concat(kFolder, name, kExtension));
}

const gl::Program& ShaderLibrary::Get(std::string_view name, std::string_view features) {
    // Features count in the order given: "A B" and "B A" are two programs.
    const std::string key = Concat(name, ' ', features);
    if (const auto known = programs_.find(key); known != programs_.end()) return known->second;

    std::string source;
    for (const std::string_view feature : Split(features, ' ')) {
        if (!feature.empty()) source += Concat("#define ", feature, '\n');
    }
    std::set<std::string> included;
    source += ReadWithIncludes(Concat(name, kExtension), included);
    // If building the program throws, nothing is stored, and the next call tries again.
    return programs_.try_emplace(key, key, source).first->second;
}

std::string ShaderLibrary::ReadWithIncludes(const std::string& file, std::set<std::string>& included) const {
    // Noted before the file is read, so that files which include each other come to an end.
    if (!included.insert(file).second) return {};
    const auto text = files_.ReadFile(Concat(kFolder, file));
    if (!text) throw DataError(Concat(kFolder, file, ": the file is missing"));

    std::string source;
    int lineNumber = 0;
    for (const std::string_view line : Split(*text, '\n')) {
        // Every line is numbered, so that the compiler's complaints count within their own file.
        source += Concat("#line ", ++lineNumber, '\n');
        const bool includes = line.starts_with("#include \"");
        // Splitting at the quotes leaves the file's name as piece 1. It counts from the shader
        // folder, not from the including file.
        source += includes ? ReadWithIncludes(std::string(Split(line, '"')[1]), included) : Concat(line, '\n');
    }
    return source;
}

}  // namespace vf
