#pragma once

#include <functional>
#include <map>

#include "engine/scene/system.h"

namespace vf::Quillo {

/// Gives the local providers the delay of a real service: their answers arrive at the start of a later frame,
/// on the world's real clock and in a repeatable order.
class PendingAnswers : public System {
public:
    /// After the usual time of a request.
    static void Send(std::function<void()> answer);
    static void SendAfter(float realSeconds, std::function<void()> answer);

private:
    void BeginFrame() override;
    void Shutdown() override { byDueTime_.clear(); }

    std::multimap<double, std::function<void()>> byDueTime_;
};

}  // namespace vf::Quillo
