/*
 * Translates the engine's drawing state into OpenGL calls and offers the clears and the
 * full-screen draw that go with it. Apply sets every field of a State, so its result does not
 * depend on the State applied before. The clears change the depth mask, so Apply belongs after
 * them and before drawing.
 */
#include "engine/render/gl/state.h"

#include <GLES3/gl3.h>

namespace vf::gl {
namespace {

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

void ApplyBlend(Blend blend) {
    Switch(GL_BLEND, blend != Blend::Opaque);
    switch (blend) {
        case Blend::Opaque:
            break;
        case Blend::Alpha:
            // Alpha has its own factors so that coverage adds up: 0.5 drawn over 0.5 gives 0.5 +
            // 0.5 * 0.5 = 0.75.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case Blend::Premultiplied:
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case Blend::Additive:
            // Adds to the colour and keeps the alpha already there, as Multiply does too.
            glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
            break;
        case Blend::Multiply:
            glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
            break;
    }
}

GLenum DepthFunction(DepthTest test) {
    switch (test) {
        case DepthTest::Nearer:
            return GL_LEQUAL;
        case DepthTest::Behind:
            return GL_GREATER;
        case DepthTest::Always:
            break;
    }
    return GL_ALWAYS;
}

}  // namespace

void Apply(const State& state) {
    ApplyBlend(state.blend);
    Switch(GL_CULL_FACE, state.cull != Cull::None);
    glFrontFace(GL_CW);
    glCullFace(state.cull == Cull::Front ? GL_FRONT : GL_BACK);
    // OpenGL writes no depth while the test is disabled, so a state that only writes depth keeps
    // the test on with GL_ALWAYS.
    Switch(GL_DEPTH_TEST, state.depthTest != DepthTest::Always || state.depthWrite);
    glDepthFunc(DepthFunction(state.depthTest));
    glDepthMask(state.depthWrite ? GL_TRUE : GL_FALSE);
}

void Clear(const Vec4& color) {
    glClearColor(color.r, color.g, color.b, color.a);
    // The mask also governs glClear; if the last state had it off, the depth would survive the
    // clear.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void ClearDepth() {
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void DrawScreenTriangle() {
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void Finish() { glFinish(); }

}  // namespace vf::gl
