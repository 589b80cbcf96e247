// The inputs of an effect's triangles, which are already in the world and have premultiplied colours.
// A shader that moves them defines PLACE as a function from position to position.
#include "common/frame.glsl"

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
out vec2 vUv;
out vec4 vColor;

#ifndef PLACE
#define PLACE(position) position
#endif

void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(PLACE(aPosition), 1.0);
}
#else
in vec2 vUv;
in vec4 vColor;
out vec4 oColor;
#endif
