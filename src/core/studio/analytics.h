#pragma once

#include <string>

namespace vf::Vantor {

/// The studio's shortcut for counting that something happened.
class Analytics {
public:
    static void NewDesignEvent(const std::string& value);
};

}  // namespace vf::Vantor
