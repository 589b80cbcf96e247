/*
 * Generates mesh levels on background threads. A job moves from jobs_ through a worker to
 * finished_, and unfinished_ counts it until then; mutex_ guards all three.
 */
#include "engine/geometry/mesh_workers.h"

#include <utility>

#include "engine/base/log.h"

namespace vf {

MeshWorkers::MeshWorkers() {
    // hardware_concurrency may return 0, which still gives one thread; 8 gives four.
    const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1U, 4U);
    for (unsigned i = 0; i < count; ++i) threads_.emplace_back([this](const std::stop_token& stop) { Work(stop); });
}

MeshWorkers::~MeshWorkers() {
    // Every thread is told to stop before the first join. threads_ is the last member, so it is
    // joined while the mutex and queues still exist.
    for (std::jthread& thread : threads_) thread.request_stop();
}

void MeshWorkers::Add(const Mesh& mesh) {
    const std::scoped_lock lock(mutex_);
    const int coarsest = mesh.LodCount() - 1;
    // The coarsest level jumps the queue, ahead of finer levels of earlier meshes.
    jobs_.push_front({&mesh, coarsest});
    for (int lod = coarsest - 1; lod >= 0; --lod) jobs_.push_back({&mesh, lod});
    unfinished_ += mesh.LodCount();
    wake_.notify_all();
}

bool MeshWorkers::IsIdle() const {
    const std::scoped_lock lock(mutex_);
    return unfinished_ == 0;
}

std::vector<MeshWorkers::Job> MeshWorkers::TakeFinished() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(finished_, {});
}

void MeshWorkers::Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (wake_.wait(lock, stop, [this] { return !jobs_.empty(); }) && !stop.stop_requested()) {
        const Job job = jobs_.front();
        jobs_.pop_front();
        lock.unlock();
        try {
            job.mesh->DataForDevice(job.lod);
        } catch (const std::exception& error) {
            LogError("mesh ", job.mesh->Path(), ": ", error.what());
        }
        lock.lock();
        // A job that threw is also reported as finished, or IsIdle would never be true again.
        finished_.push_back(job);
        --unfinished_;
    }
}

}  // namespace vf
