/*
 * Draws the chosen subjects without a display and writes one PNG, or several moments side by side
 * in one sheet. Preview builds the stage, steps once, aims the camera and fires the requested
 * calls, then runs on and captures. Time moves in fixed steps of a 60th of a second, whatever the
 * speed of the machine.
 */
#include <chrono>
#include <iostream>

#include "engine/render/gl/context.h"
#include "engine/render/gl/state.h"
#include "engine/render/graphics.h"
#include "engine/scene/world.h"
#include "harness/source_folder.h"
#include "harness/temp_folder.h"
#include "preview/stage.h"

namespace vf::preview {
namespace {

constexpr float kFrame = 1 / 60.0f;

void Run(World& world, float seconds) {
    // Rounded to whole frames: 0.5 seconds is 30 steps, and 0.005 seconds is none.
    for (int frame = 0; frame < RoundToInt(seconds / kFrame); ++frame) world.Step(kFrame);
}

// Needs at least one picture, and all of the same size, as the first one sets the height and the
// row length.
Bitmap SideBySide(const std::vector<Bitmap>& pictures) {
    const IVec2 size = pictures.front().size;
    const std::ptrdiff_t rowBytes = std::ptrdiff_t{4} * size.x;
    Bitmap sheet{{size.x * std::ssize(pictures), size.y}};
    for (int y = 0; y < size.y; ++y) {
        for (const Bitmap& picture : pictures) {
            // Rows are interleaved: row 0 of every picture, then row 1, and so on. At 4 bytes a
            // pixel, a picture 640 wide gives 2560 bytes at a time.
            const auto row = picture.pixels.begin() + y * rowBytes;
            sheet.pixels.insert(sheet.pixels.end(), row, row + rowBytes);
        }
    }
    return sheet;
}

void Measure(World& world) {
    const gl::Target screen(world.ScreenSize(), {});
    // An odd number, so that after sorting the entry at index 30 is the exact median.
    std::array<double, 61> times{};
    for (double& time : times) {
        const auto start = std::chrono::steady_clock::now();
        world.Get<Graphics>().Draw(screen.AsSurface());
        // Drawing only queues work for the GPU; without waiting here the clock would stop too
        // early.
        gl::Finish();
        time = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    std::ranges::sort(times);
    std::cout << "triangles " << world.Get<Graphics>().TrianglesDrawn() << "\ndraw_ms " << times[times.size() / 2]
              << "\nfastest_draw_ms " << times.front() << '\n';
}

void Preview(const Options& options) {
    // Declared first and so destroyed last, after the world that draws with it.
    const gl::Context context;
    const TempFolder playerFiles;
    World world({.assetFolder = SourceAssetFolder(), .dataFolder = playerFiles.Path(), .screenSize = options.size});
    const Ref<Stage> stage = &Stage::Build(world, options);
    world.Step(kFrame);
    // The first step may have removed the stage, so the reference is checked before use.
    if (stage) {
        stage->AimCamera(options);
        stage->calls.Invoke();
    }
    // At least one frame, even for 0 seconds, so that the camera and the calls take effect before
    // the capture.
    Run(world, std::max(options.seconds, kFrame));

    std::vector<Bitmap> pictures{world.Get<Graphics>().Capture()};
    while (std::ssize(pictures) < options.frames) {
        Run(world, options.every);
        pictures.push_back(world.Get<Graphics>().Capture());
    }
    SideBySide(pictures).SavePng(options.out);
    if (options.measure) Measure(world);
}

}  // namespace
}  // namespace vf::preview

int main(int argc, char** argv) {
    try {
        vf::preview::Preview(vf::preview::ParseOptions(argc, argv));
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
