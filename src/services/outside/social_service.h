#pragma once

#include <functional>
#include <string>

namespace vf::Quillo {

/// The outside social network, which is told of launches and advert revenue.
class SocialService {
public:
    virtual ~SocialService() = default;

    /// `onVisibility` is told whenever one of the network's own dialogs hides or shows the game.
    virtual void Initialize(std::function<void()> onDone, std::function<void(bool isGameShown)> onVisibility) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, double value) = 0;
};

}  // namespace vf::Quillo
