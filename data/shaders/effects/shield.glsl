// A shield's skin on a ball mesh: clear in the middle, so that its fighter shows, and holed as it wears away.
#include "common/frame.glsl"
#include "common/mesh.glsl"
#include "common/noise.glsl"

#ifdef VERTEX
out vec3 vPoint;
out float vFacing;

void main() {
    Corner corner = worldCorner();
    vPoint = aNormal;
    vFacing = dot(corner.normal, normalize(uCameraPosition.xyz - corner.position));
    gl_Position = uViewProjection * vec4(corner.position, 1.0);
}
#else
uniform vec4 _Color;
uniform float _Cutoff;              // 0 whole, 1 worn away
uniform float _IntensityFillColor;  // the white flash of a hit
in vec3 vPoint;
in float vFacing;
out vec4 oColor;

void main() {
    float left = 0.1 + 0.8 * noise(normalize(vPoint) * 3.5) - _Cutoff;
    if (left < 0.0) discard;
    float white = max(step(left, 0.035), _IntensityFillColor * 0.7);
    oColor = vec4(mix(_Color.rgb, vec3(1.0), white), max(mix(0.5, 0.1, vFacing), white));
}
#endif
