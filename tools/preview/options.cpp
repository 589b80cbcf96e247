/*
 * Turns the command line into Options with CLI11. Plain values are bound straight to fields, while
 * points and the size go through callbacks that convert them during the parse. Fields without an
 * argument keep the defaults that Options gives them.
 */
#include "preview/options.h"

#include <CLI/CLI.hpp>

namespace vf::preview {
namespace {

// Reads "0,1.5,-4" as Vec3(0, 1.5, -4). The callback keeps a reference to `point`, which must live
// until the parse; without the option it stays empty, which tells a missing point from one at the
// origin.
void AddPoint(CLI::App& app, const std::string& name, std::optional<Vec3>& point, const std::string& help) {
    const auto store = [&point](const std::array<float, 3>& xyz) { point = Vec3(xyz[0], xyz[1], xyz[2]); };
    app.add_option_function<std::array<float, 3>>(name, store, help)->delimiter(',');
}

}  // namespace

Options ParseOptions(int argc, char** argv) {
    Options options;
    CLI::App app("Draws templates, meshes or a scene into a PNG file, without a display.");
    app.add_option("subjects", options.subjects, "Paths such as templates/props/crate, meshes/coin or scenes/main")
        ->required();
    app.add_option("--set", options.overrides, "A YAML map laid over each subject, such as '{rotation: [0, 180, 0]}'");
    app.add_option("--spacing", options.spacing, "Metres between subjects, along x");
    app.add_option("-o,--out", options.out, "The file to write");
    const auto storeSize = [&](const std::array<int, 2>& size) { options.size = Vec2(size[0], size[1]); };
    // "640x480" splits at the x into two numbers, and the range applies to each of them.
    app.add_option_function<std::array<int, 2>>("--size", storeSize, "WxH")->delimiter('x')->check(CLI::Range(1, 8192));
    app.add_option("--sky", options.sky, "Blue, Night, Hell and so on");
    AddPoint(app, "--eye", options.eye, "x,y,z of the camera; by default it frames the subjects from -z");
    AddPoint(app, "--at", options.lookAt, "x,y,z that the camera looks at; by default straight ahead");
    app.add_option("--fov", options.fieldOfView, "Vertical, in degrees");
    // Takes one binding per --call, so repeat the option for more. Otherwise it would also swallow
    // the arguments after it, such as the subjects.
    app.add_option("--call", options.calls,
                   "A binding to fire after the first frame, such as 'scene:SkyManager.SetLight(0.4)'")
        ->allow_extra_args(false);
    app.add_option("--seconds", options.seconds, "How long to run after that");
    // The lower bound matters too: one picture is captured in any case, and the count includes it.
    app.add_option("--frames", options.frames, "Pictures to put side by side")->check(CLI::Range(1, 32));
    app.add_option("--every", options.every, "Seconds between those pictures");
    app.add_flag("--measure", options.measure, "Print the triangles and the median time of a drawn frame");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 reports --help as a parse error too. exit prints the help or the message and
        // returns the matching code, which is 0 for help, so the program ends here without
        // drawing.
        std::exit(app.exit(error));
    }
    return options;
}

}  // namespace vf::preview
