/*
 * Registers the audio advert component, which has no data fields.
 */
#include "services/outside/audio_ad_plugin.h"

#include "engine/data/describe.h"

namespace vf::Quillo {

VF_DESCRIBE(AudioAdPlugin) {}

}  // namespace vf::Quillo
