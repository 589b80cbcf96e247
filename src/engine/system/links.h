#pragma once

#include <functional>
#include <string>

namespace vf {

/// Opens web pages outside the game. The world holds the state.
class Links {
public:
    /// Set by whoever runs the world, where there is a browser.
    std::function<void(const std::string& address)> browser;

    /// Only a well-formed https address is opened; an empty one quietly opens nothing.
    static void Open(const std::string& address);
};

}  // namespace vf
