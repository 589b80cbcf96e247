#pragma once

#include <condition_variable>
#include <deque>
#include <thread>
#include <vector>

#include "engine/geometry/mesh.h"

namespace vf {

/// Threads that generate meshes before they are needed, the coarsest levels first.
/// It must be destroyed before the meshes that it was given.
class MeshWorkers {
public:
    struct Job {
        const Mesh* mesh;
        int lod;
    };

    MeshWorkers();
    ~MeshWorkers();

    void Add(const Mesh& mesh);
    bool IsIdle() const;
    /// What has been generated since the last call.
    std::vector<Job> TakeFinished();

private:
    void Work(const std::stop_token& stop);

    mutable std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<Job> jobs_;
    std::vector<Job> finished_;
    int unfinished_ = 0;
    std::vector<std::jthread> threads_;
};

}  // namespace vf
