/*
 * Names the kinds of sky by which SkyManager finds its presets.
 */
#pragma once

#include "engine/data/declare.h"

namespace vf {

enum class TypeSky {
    Blue,
    Pink,
    Purple,
    Night,
    Green,
    GreenLight,
    GreenNight,
    Space,
    Yellow,
    BlueYellow,
    BluePink,
    BlueLight,
    Aurora,
    AuroraNight,
    Hell,
    // SkyManager::SetSetting replaces this with the type of a drawn preset.
    Random
};
VF_ENUM(TypeSky, Blue, Pink, Purple, Night, Green, GreenLight, GreenNight, Space, Yellow, BlueYellow, BluePink,
        BlueLight, Aurora, AuroraNight, Hell, Random)

}  // namespace vf
