#include "core/studio/post_process.h"

#include "engine/data/describe.h"
#include "engine/render/draw_context.h"

namespace vf {

// Data knows no namespaces, and the plain name is taken by the bloom.
using StudioPostProcess = Vantor::PostProcess;

VF_DESCRIBE(StudioPostProcess) {
    VF_FIELDS(shader);
    VF_OPERATIONS(SetArea);
}

void Vantor::PostProcess::Started() {
    material = std::make_unique<Material>();
    material->shader = shader;
}

void Vantor::PostProcess::SetArea(Vec4 area) {
    if (material) material->SetVector("_Area", area);
}

void Vantor::PostProcess::Apply(DrawContext& context, const gl::Texture& source, gl::Surface destination) {
    if (material) {
        DrawContext::Cover(context.Use(*material), source, destination);
    } else {
        context.Copy(source, destination);
    }
}

}  // namespace vf
