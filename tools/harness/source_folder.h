#pragma once

#include <string>

namespace vf {

/// The data/ folder of the checkout that this program was built from.
std::string SourceAssetFolder();

}  // namespace vf
