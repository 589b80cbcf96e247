#pragma once

#include <string>

#include "engine/data/declare.h"

namespace vf::Quillo {

enum class ProgressionStatus { Start, Fail, Complete };
VF_ENUM(ProgressionStatus, Start, Fail, Complete)

/// The outside service that tells the designers how players get on with levels and upgrades.
class DesignAnalyticsService {
public:
    virtual ~DesignAnalyticsService() = default;

    virtual void Initialize() = 0;
    virtual void SendDesignEvent(const std::string& name) = 0;
    virtual void SendProgressionEvent(ProgressionStatus status, const std::string& name) = 0;
};

}  // namespace vf::Quillo
