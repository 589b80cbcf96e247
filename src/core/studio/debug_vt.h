#pragma once

#include "engine/base/log.h"

namespace vf::Vantor {

/// The studio library's way into the debug log.
class DebugVT {
public:
    static void Log(std::string_view value) { vf::Log(value); }
};

}  // namespace vf::Vantor
