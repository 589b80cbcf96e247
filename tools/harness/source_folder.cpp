/*
 * Appends /data to a folder that a macro fixes at compile time.
 */
#include "harness/source_folder.h"

namespace vf {

std::string SourceAssetFolder() { return VOLTFIST_SOURCE_FOLDER "/data"; }

}  // namespace vf
