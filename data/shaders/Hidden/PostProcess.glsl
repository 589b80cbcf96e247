// Bloom and light shafts, as five passes that PostProcess chains.
#include "common/frame.glsl"
#include "common/screen.glsl"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _OneOverScreenSize;

#if defined(THRESHOLD)
uniform float _BloomThreshold;
uniform float _BloomExtra;  // how gently colours just below the threshold begin to bloom

void main() {
    vec3 color = texture(_MainTex, vUv).rgb;
    float excess = max(color.r, max(color.g, color.b)) - _BloomThreshold;
    oColor = vec4(min(color, 2.0) * clamp(excess + _BloomExtra, 0.0, 1.0) * 0.5, 1.0);
}

#elif defined(MIP)
// Halfway between four texels, one filtered read is their mean.
void main() {
    oColor = texture(_MainTex, vUv);
}

#elif defined(BLUR)
uniform vec4 _BlurDir;
uniform float _BlurSpread;

void main() {
    vec2 stride = _BlurDir.xy * _OneOverScreenSize.xy * _BlurSpread;
    vec4 sum = texture(_MainTex, vUv) * 0.24;
    sum += (texture(_MainTex, vUv + stride * 0.7) + texture(_MainTex, vUv - stride * 0.7)) * 0.2;
    sum += (texture(_MainTex, vUv + stride * 1.4) + texture(_MainTex, vUv - stride * 1.4)) * 0.12;
    sum += (texture(_MainTex, vUv + stride * 2.1) + texture(_MainTex, vUv - stride * 2.1)) * 0.06;
    oColor = sum;
}

#elif defined(ZOOM_BLUR)
uniform sampler2D _GodRayTex;
uniform vec4 _GodRayScreenPos;  // z is negative while the sun is behind the camera
uniform vec4 _GodrayGlow;
uniform float _GodRaySteps;
uniform float _GodRayLength;
uniform float _GodRayFalloff;
uniform vec4 _SunDir;
uniform vec4 _ViewDirTL;
uniform vec4 _ViewDirTR;
uniform vec4 _ViewDirBL;
uniform vec4 _ViewDirBR;

// The sun shines in streaks, so that there are shafts even in an empty sky.
vec3 sunGlow() {
    vec3 view = normalize(mix(mix(_ViewDirBL, _ViewDirBR, vUv.x), mix(_ViewDirTL, _ViewDirTR, vUv.x), vUv.y).xyz);
    float nearness = pow(max(dot(view, -_SunDir.xyz), 0.0), 9.0);
    vec2 away = normalize(vUv - _GodRayScreenPos.xy + 1e-5);
    float streaks = 0.5 + 0.3 * sin(away.x * 23.0 + away.y * 9.0) + 0.2 * sin(away.x * 9.0 - away.y * 37.0);
    return _GodrayGlow.rgb * nearness * streaks * streaks * uToLight.w;
}

void main() {
    vec2 stride = (_GodRayScreenPos.xy - vUv) * _GodRayLength / _GodRaySteps;
    vec3 sum = vec3(0.0);
    float total = 0.0;
    for (float i = 0.0; i < _GodRaySteps; ++i) {
        float weight = 1.0 - _GodRayFalloff * i / _GodRaySteps;
        sum += textureLod(_GodRayTex, vUv + stride * i, 0.0).rgb * weight;
        total += weight;
    }
    oColor = vec4((sum / max(total, 1e-3) + sunGlow()) * step(0.0, _GodRayScreenPos.z), 1.0);
}

#elif defined(GATHER)
uniform sampler2D _BloomTex;
uniform sampler2D _BloomTex2;
uniform sampler2D _GodRayTex;
uniform float _BloomAmount;
uniform float _GodRayAmount;

void main() {
    vec3 bloom = (texture(_BloomTex, vUv).rgb + texture(_BloomTex2, vUv).rgb) * 0.25;
    oColor = vec4(bloom * _BloomAmount + texture(_GodRayTex, vUv).rgb * _GodRayAmount, 1.0);
}

#elif defined(COMPOSE)
uniform sampler2D _GlowTex;

void main() {
    vec4 color = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0);
    oColor = vec4(color.rgb + texture(_GlowTex, vUv).rgb, color.a);
}
#endif
#endif
