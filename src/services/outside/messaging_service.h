#pragma once

#include <functional>
#include <string>

namespace vf::Quillo {

/// The outside service that pushes messages to the device.
class MessagingService {
public:
    using Listener = std::function<void(const std::string&)>;

    virtual ~MessagingService() = default;

    virtual void Listen(Listener onToken, Listener onMessage) = 0;
    virtual void Subscribe(const std::string& topic) = 0;
};

}  // namespace vf::Quillo
