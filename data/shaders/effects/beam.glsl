// A beam on a strip 2.4 times its width: nested wobbling bands, with rings and lightning around them.
// The vertex colour is the colour of its energy. The main texture's scale counts ripples, the noise's rings.
#include "effects/stream.glsl"

#ifdef FRAGMENT
uniform vec4 _MainTex_ST;
uniform vec4 _Noise_ST;

const float STRIP_WIDTH = 2.4;

float zigzag(float x) { return abs(fract(x) * 4.0 - 2.0) - 1.0; }

// How far a point is from a bolt that weaves along the beam and jumps fifteen times a second.
float boltDistance(float along, float across, float time) {
    float jump = fract(floor(time * 15.0) * 0.618) * 40.0;
    float path = 1.7 * zigzag(along * 0.21 + jump) + 0.3 * zigzag(along * 1.3 + jump) + 0.17 * zigzag(along * 2.9);
    return abs(across - path) + max(0.0, zigzag(along * 0.37 + jump * 1.7)) * 0.4;
}

void main() {
    float time = uScreen.w;
    float along = vUv.x * _MainTex_ST.x;
    float toEnd = _MainTex_ST.x - along;
    float across = (vUv.y * 2.0 - 1.0) * STRIP_WIDTH;
    float flow = along * 7.0 - time * 38.0;

    float swell = mix(0.6, 1.0, smoothstep(0.0, 1.6, along)) * mix(0.75, 1.0, smoothstep(0.0, 0.9, toEnd));
    float ripple = sin(flow + step(0.0, across) * 2.0);
    float band = abs(across) / (swell * (1.0 + 0.07 * ripple + 0.04 * zigzag(flow * 0.41)));

    vec3 energy = vColor.rgb;
    vec3 cubed = energy * energy * energy;
    vec3 rim = cubed * cubed * 0.84 + 0.16;
    vec3 pale = mix(energy, vec3(1.0), 0.5) * 1.15;

    float halo = max(0.0, 1.0 - abs(across) / (STRIP_WIDTH * swell));
    vec4 color = vec4(rim * (halo * halo * min(1.0, min(along, toEnd) * 2.0)), 0.0);
    if (band < 1.12) color = vec4(rim, 1.0);
    if (band < 0.96) color.rgb = energy * 1.12;
    if (band < 0.7 - 0.06 * ripple) color.rgb = pale;
    if (band < 0.4 + 0.07 * zigzag(flow * 0.13)) color.rgb = vec3(1.25);

    // The far half of a ring passes behind the beam.
    float fromRing = fract(vUv.x * _Noise_ST.x - time * 2.2) - 0.5;
    float ring = length(vec2(fromRing / 0.085, across / (1.6 * swell)));
    if (abs(ring - 1.0) < 0.09 && (fromRing < 0.0 || band > 1.12)) color = vec4(mix(pale, vec3(1.25), 0.7), 1.0);

    float bolt = boltDistance(along, across / swell, time);
    if (bolt < 0.2 && band > 0.96) color = vec4(bolt < 0.09 ? vec3(1.3) : energy * 1.1, 1.0);

    oColor = color;
}
#endif
