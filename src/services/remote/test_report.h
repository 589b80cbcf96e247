#pragma once

namespace vf::Quillo {

class QuillSDKSettings;

/// Tells the publisher which A/B test the player is in, which version of the services runs, and which campaign
/// brought the player.
void SendTestReport(const QuillSDKSettings& settings);

}  // namespace vf::Quillo
