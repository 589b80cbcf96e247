// A round shadow that multiplies the ground below a figure. Drawn on one triangle, without a mesh.
#include "common/frame.glsl"

#ifdef VERTEX
uniform mat4 uModel;
out vec2 vPoint;

void main() {
    vPoint = vec2(gl_VertexID & 2, (gl_VertexID << 1) & 2) * 2.0 - 1.0;
    gl_Position = uViewProjection * uModel * vec4(vPoint.x, 0.0, vPoint.y, 1.0);
}
#else
uniform float uStrength;
in vec2 vPoint;
out vec4 oColor;

void main() {
    float shade = uStrength * smoothstep(1.0, 0.8, length(vPoint));
    oColor = vec4(mix(vec3(1.0), vec3(0.62, 0.62, 0.82), shade), 1.0);
}
#endif
