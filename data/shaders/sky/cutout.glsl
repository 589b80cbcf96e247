// Flat layers of the backdrop: ridges and clouds. Their colours tint the fog's, so they suit any sky.
#include "common/frame.glsl"
#include "common/mesh.glsl"

#ifdef VERTEX
uniform float _Haze;  // 0 shows the colours in daylight, 1 only as a tint of the fog
out vec3 vColor;

void main() {
    vec3 lit = mix(DUSK, aColor.rgb, uLightColor.rgb * mix(0.6, 1.0, uToLight.w));
    vColor = min(mix(lit, fogColor() * aColor.rgb, _Haze), 1.0);
    gl_Position = uViewProjection * vec4(worldCorner().position, 1.0);
}
#else
in vec3 vColor;
out vec4 oColor;

void main() {
    oColor = vec4(vColor, 1.0);
}
#endif
