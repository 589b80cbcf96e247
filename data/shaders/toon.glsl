// The comic look of everything solid: three bands of light, violet shadows, a rim and an ink line.
// The renderer adds SKINNED, DISSOLVE, OUTLINE and SILHOUETTE. A material may ask for TEXTURED
// (_MainTex multiplies colour and coverage) or DECAL (_MainTex is printed over the colour).
#include "common/frame.glsl"
#include "common/mesh.glsl"
#include "common/noise.glsl"

uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform float _Emissive;     // added to the vertices' own
uniform float _Rim;
uniform float _Softness;     // 0..1: lets the light wrap round, for clouds
uniform float _SceneLight;   // 0..1: how far the sky's light tints and dims the surface
uniform float _Fog;          // 0..1: how far the fog hides it
uniform float _Haze;         // 0..1: fog that is always there, to set a backdrop apart
uniform float _IntensityMuscle;  // 0..1: how deeply creases are drawn
uniform float _Outline;      // pixels on a screen 1920 high
uniform vec4 _OutlineColor;
uniform vec4 _SilhouetteColor;
uniform vec4 _FillColor;
uniform float _IntensityFillColor;
uniform vec4 _AnimColor;
uniform float _SetAnimColor;
uniform float _IntensityGrayColor;
uniform float _Cutoff;       // 0 whole, 1 dissolved away
uniform vec4 _EdgeColor;     // of the dissolving edge

#if defined(OUTLINE) || defined(SILHOUETTE)
#define FLAT
#endif
#if (defined(TEXTURED) || defined(DECAL)) && !defined(FLAT)
#define USES_UV
#endif

#ifdef VERTEX
#define VARYING out
#else
#define VARYING in
#endif

VARYING vec4 vColor;      // a: emissive, or coverage in the flat passes
#ifndef FLAT
VARYING vec4 vShade;      // a: crease
VARYING vec4 vNormal;     // in camera space; w: gloss
VARYING vec4 vEye;        // in camera space; w: height in the world
#endif
#ifdef USES_UV
VARYING vec2 vUv;
#endif
#ifdef DISSOLVE
VARYING vec3 vLocal;
#endif

float veil(float depth, float height) {
    return mix(_Haze, 1.0, _Fog * fogAmount(depth, height));
}

#ifdef VERTEX
// How far the hull sinks back along the line of sight, in outline widths.
const float HULL_SINK = 3.0;

// The line keeps its width on screen, but thins on far things, which it would otherwise swallow.
float outlineMetres(float depth) {
    float pixelsPerMetre = 960.0 * uProjection[1][1] / mix(1.0, max(depth, 0.01), uCameraPosition.w);
    float thinning = clamp(sqrt(pixelsPerMetre / 260.0), 0.72, 1.0);
    return _Outline * uInk.x * aSurface.w * thinning / pixelsPerMetre;
}

// Ordinary ink takes a hint of the surface; a highlight colour stays pure.
vec3 inkColor(vec3 surface) {
    float brightness = max(_OutlineColor.r, max(_OutlineColor.g, _OutlineColor.b));
    return mix(_OutlineColor.rgb, surface * 0.4, 0.3 * (1.0 - smoothstep(0.3, 0.6, brightness)));
}

void main() {
    Corner corner = worldCorner();
    vec3 eye = (uView * vec4(corner.position, 1.0)).xyz;
    vec3 color = aColor.rgb * _Color.rgb;
#if defined(OUTLINE)
    float width = outlineMetres(eye.z);
    eye += mat3(uView) * corner.hullNormal * width;
    // Sunk back along the line of sight, the hull frames the silhouette as before, but stays behind the surface in a
    // crease, where the smoothed normals of a coarse mesh would carry it out through the skin.
    eye += mix(vec3(0.0, 0.0, 1.0), normalize(eye), uCameraPosition.w) * width * HULL_SINK;
    // An unlined part's hull is pushed behind its surface, or it would show along the edge.
    eye *= 1.0 + 0.01 * step(width, 1e-6) * uCameraPosition.w;
    vColor = vec4(mix(inkColor(color), fogColor(), veil(eye.z, corner.position.y)), 1.0);
#elif defined(SILHOUETTE)
    vColor = _SilhouetteColor;
#else
    vColor = vec4(color, aSurface.y + _Emissive);
    vShade = vec4(aShade, corner.crease * mix(0.6, 1.0, _IntensityMuscle));
    vNormal = vec4(mat3(uView) * corner.normal, aSurface.z);
    vEye = vec4(eye, corner.position.y);
#endif
#ifdef USES_UV
    vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
#endif
#ifdef DISSOLVE
    vLocal = aPosition;
#endif
    gl_Position = uProjection * vec4(eye, 1.0);
}
#else
out vec4 oColor;

// Returns how much of the glowing edge covers this pixel.
float dissolve() {
#ifdef DISSOLVE
    float left = 0.1 + 0.8 * noise(vLocal * 9.0) - _Cutoff;
    if (left < 0.0) discard;
    return step(left, 0.07);
#else
    return 0.0;
#endif
}

#ifdef FLAT
void main() {
    dissolve();
    oColor = vColor;
}
#else
const vec3 SUNLIT = vec3(1.0, 0.965, 0.847);
const vec3 RIM = vec3(0.659, 0.965, 1.0);
const vec3 RIM_SIDE = vec3(0.96, 0.144, 0.24);

float edge(float from, float width, float value) {
    return clamp((value - from) / width, 0.0, 1.0);
}

vec3 ambient(vec3 normal) {
    float up = dot(normal, uView[1].xyz);
    return mix(uAmbientEquator.rgb, up > 0.0 ? uAmbientSky.rgb : uAmbientGround.rgb, abs(up));
}

vec3 shade(vec3 albedo) {
    vec3 normal = normalize(vNormal.xyz);
    vec3 toEye = normalize(mix(vec3(0.0, 0.0, -1.0), -vEye.xyz, uCameraPosition.w));
    float crease = vShade.a;
    float light = dot(normal, uToLight.xyz) - 0.75 * crease;
    float lit = edge(0.17 - 0.1 * _Softness, 0.06, light);

    vec3 shadow = albedo * vShade.rgb;
    vec3 color = mix(shadow, albedo, max(lit, 0.5 * _Softness * edge(-0.3, 0.06, light)));
    color = mix(color, mix(albedo, SUNLIT, 0.2) + albedo * 0.04, edge(0.76, 0.04, light));
    color *= 0.97 + 0.04 * normal.y * (1.0 - _Softness);
    color = mix(color, shadow * vec3(0.62, 0.5, 0.62), 0.85 * edge(0.5, 0.45, crease));

    float glint = edge(0.972, 0.008, dot(normal, normalize(uToLight.xyz + toEye)));
    color = mix(color, vec3(1.0), vNormal.w * glint);
    float rim = edge(0.56, 0.06, 1.0 - dot(normal, toEye)) * edge(0.35, 0.2, dot(normal, RIM_SIDE));
    color = mix(color, RIM, _Rim * rim * (1.0 - min(crease * 2.0, 1.0)));

    vec3 illumination = mix(vec3(1.0), mix(ambient(normal), uLightColor.rgb, lit), _SceneLight);
    return min(mix(DUSK, color, illumination), 1.0);
}

void main() {
    float burning = dissolve();
    vec3 albedo = vColor.rgb;
    float emissive = vColor.a;
    float coverage = _Color.a;
#if defined(TEXTURED)
    vec4 texel = texture(_MainTex, vUv);
    albedo *= texel.rgb / max(texel.a, 1e-3);
    coverage *= texel.a;
#elif defined(DECAL)
    vec4 texel = texture(_MainTex, vUv);
    albedo = albedo * (1.0 - texel.a) + texel.rgb;
    emissive = mix(emissive, 0.75, texel.a);
#endif
    vec3 color = mix(shade(albedo), albedo * max(emissive, 1.0), min(emissive, 1.0));
    color = mix(color, dot(color, vec3(0.3, 0.55, 0.15)) * vec3(0.9, 0.88, 1.0), _IntensityGrayColor);
    color = mix(color, _AnimColor.rgb, _SetAnimColor);
    color = mix(color, _FillColor.rgb, clamp(_IntensityFillColor, 0.0, 1.0));
    color = mix(color, _EdgeColor.rgb * 1.6, burning);
    float fog = veil(vEye.z, vEye.w);
    // Lamps and lava shine further through the fog.
    fog *= mix(1.0, fog, clamp(emissive * 4.0 - 3.0, 0.0, 1.0));
    oColor = vec4(mix(color, fogColor(), fog), coverage);
}
#endif
#endif
