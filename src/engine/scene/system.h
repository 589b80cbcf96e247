#pragma once

namespace vf {

/// A part of the engine that serves all components of a kind, such as physics or audio.
/// World::Get makes it on first use and then calls it at these points of every frame.
class System {
public:
    virtual ~System() = default;

    /// First in the frame: pointer events, answers from other threads.
    virtual void BeginFrame() {}
    /// In each physics step, after the components' physics steps.
    virtual void Simulate() {}
    /// After routines, before the late steps.
    virtual void Animate() {}
    /// Last in the frame, after destruction: layout, particles, sound.
    virtual void EndFrame() {}
    /// The world is ending. Scene and assets still exist; stop the threads that read them.
    virtual void Shutdown() {}
};

}  // namespace vf
