// What every shader may know about the picture being drawn. Mirrors FrameValues in draw_context.cpp.
layout(std140) uniform Frame {
    mat4 uView;             // world to camera: x right, y up, z away
    mat4 uProjection;
    mat4 uViewProjection;
    vec4 uCameraPosition;   // w: 1 for a perspective camera, 0 for an orthographic one
    vec4 uScreen;           // width and height in pixels, game time, real time
    vec4 uInk;              // x: multiplies the width of outlines
    vec4 uToLight;          // xyz: towards the main light, in camera space; w: the sky's intensity
    vec4 uLightColor;
    vec4 uAmbientSky;
    vec4 uAmbientEquator;
    vec4 uAmbientGround;
    vec4 uFogColor;         // a: 1 while the fog is on
    vec4 uFogRange;         // start and end distance; heights where the low fog begins and is solid
};

const vec3 INK = vec3(0.106, 0.063, 0.251);
// Where light is missing the world turns this indigo, never black.
const vec3 DUSK = vec3(0.102, 0.078, 0.408);

vec3 fogColor() {
    return uFogColor.rgb + vec3(0.26, 0.13, 0.52) * (1.0 - uToLight.w);
}

// 0..1: how much of a point is hidden, given its distance along the view and its height.
float fogAmount(float depth, float height) {
    float far = 0.9 * clamp((depth - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
    float low = clamp((uFogRange.z - height) / (uFogRange.z - uFogRange.w), 0.0, 1.0);
    low *= low * (3.0 - 2.0 * low);
    return uFogColor.a * (1.0 - (1.0 - far) * (1.0 - low));
}
