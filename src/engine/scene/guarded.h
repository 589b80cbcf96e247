#pragma once

#include <exception>

namespace vf {

class Object;

void LogFailure(const Object* culprit, const std::exception& failure);

/// Runs one callback of game code. If it throws, that is logged as an error and the frame goes on.
template <class Callback>
void Guarded(const Object* culprit, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& failure) {
        LogFailure(culprit, failure);
    }
}

}  // namespace vf
