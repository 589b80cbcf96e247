/*
 * Asks for the picture when its texture is first read: the exchange returns the old flag, so later
 * calls queue nothing.
 */
#include "engine/render/snapshot.h"

#include "engine/data/describe.h"
#include "engine/render/render_scene.h"
#include "engine/scene/world.h"

namespace vf {

VF_DESCRIBE(Snapshot) { VF_FIELDS(subject, eye, lookAt, fieldOfView, inkScale); }

const gl::Texture& Snapshot::Device() const {
    if (!std::exchange(requested_, true)) World::Current().Get<RenderScene>().wantedSnapshots.emplace_back(this);
    return RenderTexture::Device();
}

}  // namespace vf
