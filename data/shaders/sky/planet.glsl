// A far planet with seas, land and drifting clouds, on a ball mesh. With ATMOSPHERE: its halo, on a
// slightly larger ball.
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
uniform vec4 _LightDir;   // the way the light travels, in the planet's own space
uniform vec4 _CloudMove;  // per second
uniform vec4 _SeaColor;
uniform vec4 _LandColor;
uniform vec4 _CloudColor;
uniform vec4 _AirColor;
in vec3 vPoint;
in float vFacing;
out vec4 oColor;

float band(float from, float value) {
    return smoothstep(from - 0.008, from + 0.008, value);
}

vec3 surface(vec3 point) {
    float land = 0.7 * noise(point * 2.2 + 7.0) + 0.3 * noise(point * 6.0);
    vec3 color = mix(_SeaColor.rgb, mix(_SeaColor.rgb, _AirColor.rgb, 0.45), band(0.5, land));
    color = mix(color, _LandColor.rgb, band(0.55, land));
    float cloud = noise((point + _CloudMove.xyz * uScreen.z) * vec3(2.6, 8.0, 2.6));
    return mix(color, _CloudColor.rgb, _CloudColor.a * band(0.68, cloud));
}

void main() {
    vec3 point = normalize(vPoint);
    float light = dot(point, -_LightDir.xyz);
#ifdef ATMOSPHERE
    float halo = smoothstep(0.0, 0.45, vFacing) * smoothstep(0.75, 0.4, vFacing);
    oColor = vec4(_AirColor.rgb, _AirColor.a * halo * (0.6 + 0.4 * light) * uToLight.w);
#else
    vec3 color = surface(point);
    float day = 0.5 * (band(-0.15, light) + band(0.12, light));
    color = mix(color * vec3(0.3, 0.25, 0.55) + DUSK * 0.4, color, day);
    oColor = vec4(mix(DUSK, color, uToLight.w), 1.0);
#endif
}
#endif
