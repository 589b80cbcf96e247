/*
 * Describes the project settings to the data layer and rejects a layer list that is empty or
 * exceeds 32.
 */
#include "engine/scene/project_settings.h"

#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(ProjectSettings) { VF_FIELDS(productName, version, scenes, layers, tags, preload); }

void ProjectSettings::Load(const Value& source, Loader& loader) {
    Asset::Load(source, loader);
    if (layers.empty() || layers.size() > 32) source.Require("layers").Fail("expected 1 to 32 layers");
}

}  // namespace vf
