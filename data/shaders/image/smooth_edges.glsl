// Anti-aliasing after the fact: finds the direction of an edge from brightness and blurs along it.
#include "common/screen.glsl"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec2 uTexel;

float brightness(vec4 color) {
    return dot(color.rgb, vec3(0.3, 0.55, 0.15));
}

vec4 at(vec2 texels) {
    return texture(_MainTex, vUv + texels * uTexel);
}

void main() {
    vec4 upLeft = at(vec2(-0.5, 0.5));
    vec4 upRight = at(vec2(0.5, 0.5));
    vec4 downLeft = at(vec2(-0.5, -0.5));
    vec4 downRight = at(vec2(0.5, -0.5));
    float rising = brightness(upRight - downLeft);
    float falling = brightness(upLeft - downRight);
    vec2 along = vec2(rising + falling, falling - rising);
    float contrast = length(along);
    along *= min(1.0, contrast * 12.0) / max(contrast, 1e-4);
    // Nearly level and nearly upright edges have long steps, and need a longer blur.
    along *= 0.5 + 0.6 * smoothstep(0.9, 1.0, max(abs(along.x), abs(along.y)));
    oColor = (at(along) + at(-along)) * 0.5;
}
#endif
