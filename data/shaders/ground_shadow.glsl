// A round shadow that multiplies the ground below a figure.
#include "common/frame.glsl"

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
out vec3 vPoint;  // xy: -1..1 across the shadow; z: its strength

void main() {
    vPoint = vec3(aUv, aColor.a);
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
#else
uniform vec4 _Color;
in vec3 vPoint;
out vec4 oColor;

void main() {
    float shade = vPoint.z * (1.0 - smoothstep(0.8, 1.0, length(vPoint.xy)));
    oColor = vec4(mix(vec3(1.0), _Color.rgb, shade), 1.0);
}
#endif
