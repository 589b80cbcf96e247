#pragma once

#include "app/options.h"
#include "engine/render/gl/context.h"
#include "engine/scene/world.h"
#include "engine/system/folder_lock.h"
#include "engine/system/rumble_motor.h"
#include "engine/system/window.h"

namespace vf {

/// The game on a desktop: a world joined to a window, loudspeakers and the wall clock.
/// Whatever keeps it from running is thrown as an exception whose text is fit for the player.
class Application {
public:
    explicit Application(const Options& options);

    /// Plays from the first scene until the player quits.
    void Run();

    /// "Voltfist 1.0.0"
    static std::string NameAndVersion();

private:
    Surroundings MakeSurroundings(const Options& options) const;
    void ConnectAudio();
    void Frame(float realSeconds);
    /// With --verbose: logs the median time between frames, every few seconds.
    void CountFrame(float realSeconds);

    // The world comes last: it uses the rest until it has ended.
    std::filesystem::path assetFolder_;
    std::filesystem::path dataFolder_;
    FolderLock lock_;
    Window window_;
    gl::Context context_;
    RumbleMotor motor_;
    World world_;
    bool reportsFrames_ = false;
    std::vector<float> frameSeconds_;
};

}  // namespace vf
