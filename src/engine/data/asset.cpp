/*
 * Reads each entry of the source into its declared field; fields without an entry are left alone.
 */
#include "engine/data/asset.h"

#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(Asset) {}

void Asset::Load(const Value& source, Loader& loader) {
    for (const Value& entry : source.Entries()) GetType().RequireField(entry).Read(*this, entry, loader);
}

}  // namespace vf
