// A painted backdrop: a five-colour gradient with a glow. A material may add RAYS, MOON,
// NEBULA and AURORA. It is laid out on the screen, and drifts a little as the camera travels.
#include "common/frame.glsl"
#include "common/screen.glsl"
#include "common/noise.glsl"

#ifdef FRAGMENT
uniform float _SkyIntensity;  // 1 normal, 0 night
uniform vec4 _Top;
uniform vec4 _High;
uniform vec4 _Middle;
uniform vec4 _Horizon;
uniform vec4 _Bottom;
uniform vec4 _Glow;       // xy: centre, in screen heights from the middle; z: radius
uniform vec4 _GlowColor;  // a: strength
uniform vec4 _RayColor;
uniform vec4 _Moon;       // as _Glow; w: how cratered it is
uniform vec4 _MoonColor;
uniform float _Stars;
uniform vec4 _VeilColor;  // the two colours of a nebula or an aurora
uniform vec4 _VeilTipColor;

float ramp(float from, float to, float value) {
    return clamp((value - from) / (to - from), 0.0, 1.0);
}

vec3 gradient(float height) {
    vec3 color = mix(_Bottom.rgb, _Horizon.rgb, ramp(0.0, 0.38, height));
    color = mix(color, _Middle.rgb, ramp(0.38, 0.55, height));
    color = mix(color, _High.rgb, ramp(0.55, 0.75, height));
    return mix(color, _Top.rgb, ramp(0.75, 1.0, height));
}

vec3 addGlow(vec3 color, vec2 point) {
    vec2 offset = point - _Glow.xy;
    float reach = length(offset);
#ifdef RAYS
    // Squaring a direction as a complex number doubles its angle: sixteen rays without an arctangent.
    float turn = uScreen.w * 0.03;
    vec2 spoke = mat2(cos(turn), sin(turn), -sin(turn), cos(turn)) * offset / max(reach, 1e-4);
    for (int i = 0; i < 4; ++i) spoke = vec2(spoke.x * spoke.x - spoke.y * spoke.y, 2.0 * spoke.x * spoke.y);
    color = mix(color, _RayColor.rgb, _RayColor.a * ramp(-0.06, 0.06, spoke.y) * ramp(0.56, 0.0, reach) * ramp(0.02, 0.14, reach));
#endif
    float glow = ramp(_Glow.z, 0.0, reach);
    return mix(color, _GlowColor.rgb, _GlowColor.a * glow * glow);
}

float disc(vec2 offset, float radius, float blur) {
    return ramp(radius + blur, radius - blur, length(offset));
}

vec3 addMoon(vec3 color, vec2 point) {
    vec2 offset = (point - _Moon.xy) / _Moon.z;
    float blur = 1.0 / (uScreen.y * _Moon.z);
    float craters = disc(offset - vec2(-0.3, 0.28), 0.23, blur) + disc(offset - vec2(0.4, -0.32), 0.15, blur) +
                    disc(offset - vec2(-0.2, -0.52), 0.1, blur) + disc(offset - vec2(0.42, 0.4), 0.08, blur) +
                    0.7 * (1.0 - disc(offset - vec2(-0.16, 0.12), 0.98, blur));
    float halo = 0.1 * (disc(offset, 1.3, blur) + disc(offset, 1.7, blur) * 0.6);
    color = mix(color, _MoonColor.rgb, halo * _MoonColor.a);
    vec3 face = mix(_MoonColor.rgb, _High.rgb, 0.25 * min(craters, 1.3) * _Moon.w);
    return mix(color, face, _MoonColor.a * disc(offset, 1.0, blur));
}

float stars(vec2 point) {
    vec2 cell = floor(point * 22.0);
    float chance = hash(vec3(cell, 1.0));
    vec2 offset = abs(point * 22.0 - cell - 0.25 - 0.5 * fract(chance * vec2(37.0, 91.0)));
    float size = 0.05 + 0.2 * ramp(0.93, 1.0, chance);
    float twinkle = abs(fract(uScreen.w * 0.3 + chance * 53.0) - 0.5) + 0.5;
    float spark = offset.x + offset.y + 14.0 * offset.x * offset.y;
    return step(0.55, chance) * twinkle * ramp(size + 0.02, size - 0.02, spark);
}

vec3 addNebula(vec3 color, vec2 point) {
    float band = ramp(0.34, 0.0, abs(point.y - 0.12 - point.x * 0.7));
    float density = band * (0.65 * noise(point * 6.0, 2.0) + 0.35 * noise(point * 15.0, 3.0));
    color = mix(color, _VeilColor.rgb, _VeilColor.a * (0.5 * ramp(0.16, 0.18, density) + 0.7 * density));
    return mix(color, _VeilTipColor.rgb, _VeilTipColor.a * (0.4 * ramp(0.4, 0.42, density) + ramp(0.4, 1.0, density)));
}

vec3 addCurtain(vec3 color, vec2 point, float base, float phase) {
    float time = uScreen.w * 0.25 + phase;
    float above = point.y - base - 0.22 * point.x - 0.045 * sin(point.x * 11.0 + time);
    float folds = 0.8 + 0.2 * sin(point.x * 70.0 + above * 9.0 - time * 3.0);
    float fade = ramp(0.22 * folds, 0.0, above);
    vec4 tint = mix(_VeilTipColor, _VeilColor, fade);
    return mix(color, tint.rgb, tint.a * fade * ramp(-0.008, 0.008, above));
}

// A beam steals the daylight: the sky sinks to indigo above and violet below.
vec3 dim(vec3 color, float height) {
    vec3 night = mix(vec3(0.42, 0.19, 0.66), DUSK, ramp(0.05, 0.85, height));
    float dark = 1.0 - _SkyIntensity;
    return mix(color * mix(vec3(1.0), vec3(0.5, 0.44, 0.78), min(dark * 2.0, 1.0)), night, dark);
}

void main() {
    vec2 drift = clamp(uCameraPosition.xy, -40.0, 40.0) * 0.0015;
    vec2 point = (vUv - 0.5) * vec2(uScreen.x / uScreen.y, 1.0) + drift;
    float height = point.y + 0.5;
    vec3 color = addGlow(gradient(height), point);
#ifdef NEBULA
    color = addNebula(color, point);
#endif
#ifdef AURORA
    color = addCurtain(addCurtain(color, point, 0.27, 0.0), vec2(-point.x, point.y), 0.1, 2.0);
#endif
    float starlight = stars(point) * ramp(0.25, 0.6, height);
    color += starlight * _Stars;
#ifdef MOON
    color = addMoon(color, point);
#endif
    color = dim(min(color, 1.0), height);
    oColor = vec4(mix(color, vec3(0.85, 0.9, 1.0), starlight * (1.0 - _SkyIntensity)), 1.0);
}
#endif
