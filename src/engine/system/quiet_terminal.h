#pragma once

namespace vf {

/// Mutes the terminal's error stream while it lives. Sound and display drivers complain at length about every
/// device that they try and do not find, which would bury the game's own one line.
class QuietTerminal {
public:
    QuietTerminal();
    QuietTerminal(const QuietTerminal&) = delete;
    QuietTerminal& operator=(const QuietTerminal&) = delete;
    ~QuietTerminal();

private:
    int terminal_;
};

}  // namespace vf
