// Everything on a canvas, compiled as FLAT, PICTURE, PLATE or GLYPH, and as MASKED where it is clipped.
// The inputs are those of CanvasVertex.
#ifdef VERTEX
#define PASS out
#else
#define PASS in
#endif

PASS vec4 vPoints;
PASS vec4 vColor;
flat PASS vec4 vWindow;
flat PASS vec4 vLimits;
#ifdef PLATE
flat PASS vec4 vShape;
flat PASS vec4 vTrim;
flat PASS vec4 vTopColor;
flat PASS vec4 vLipColor;
flat PASS vec4 vBorderColor;
#endif

#ifdef VERTEX
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec4 aPoints;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aWindow;
layout(location = 4) in vec4 aLimits;
layout(location = 5) in vec4 aShape;
layout(location = 6) in vec4 aTrim;
layout(location = 7) in vec4 aTopColor;
layout(location = 8) in vec4 aLipColor;
layout(location = 9) in vec4 aBorderColor;

void main() {
    gl_Position = vec4(aPosition.xy, 0.0, aPosition.w);
    vPoints = aPoints;
    vColor = aColor;
    vWindow = aWindow;
    vLimits = aLimits;
#ifdef PLATE
    vShape = aShape;
    vTrim = aTrim;
    vTopColor = aTopColor;
    vLipColor = aLipColor;
    vBorderColor = aBorderColor;
#endif
}
#else
uniform sampler2D uPicture;
out vec4 oColor;

// Negative inside.
float roundedBox(vec2 point, vec2 halfSize, float radius) {
    vec2 beyond = abs(point) - halfSize + radius;
    return length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - radius;
}

float pixelsPerUnit(vec2 point) {
    return inversesqrt(max(dot(dFdx(point), dFdx(point)), 1e-8));
}

// How much of a pixel lies inside an edge.
float coverage(float distance, float scale) {
    return clamp(0.5 - distance * scale, 0.0, 1.0);
}

float maskCoverage() {
    vec2 within = step(vLimits.xy, gl_FragCoord.xy) * step(gl_FragCoord.xy, vLimits.zw);
    return within.x * within.y * coverage(roundedBox(vPoints.zw, vWindow.xy, vWindow.z), pixelsPerUnit(vPoints.zw));
}

#if defined(PLATE)
const vec4 SHADOW = vec4(0.106, 0.063, 0.251, 1.0) * 0.3;

float glossCoverage(vec2 point, vec2 face, float radius, float scale) {
    float margin = min(9.0, face.y * 0.3);
    vec2 halfSize = vec2(face.x - max(margin, radius * 0.3), min(face.y * 0.32, 30.0));
    float corner = min(max(radius - margin, 0.0), halfSize.y);
    float strip = roundedBox(point - vec2(0.0, face.y - 0.8 * margin - halfSize.y), halfSize, corner);
    return coverage(strip, scale);
}

vec4 paint() {
    vec2 point = vPoints.xy;
    float scale = pixelsPerUnit(point);
    float border = vShape.w;
    float lip = vTrim.x;
    float edge = roundedBox(point, vShape.xy, vShape.z);

    vec4 color = mix(vColor, vTopColor, clamp(0.5 + 0.5 * (point.y - lip) / (vShape.y - border), 0.0, 1.0));
    float gloss = vTrim.y * glossCoverage(point, vShape.xy - border, max(vShape.z - border, 0.0), scale);
    color.rgb = mix(color.rgb, vec3(color.a), gloss);
    float belowFace = roundedBox(vec2(point.x, min(point.y - lip, 0.0)), vShape.xy, vShape.z) + border;
    color = mix(color, vLipColor, min(lip, 1.0) * step(point.y, lip) * coverage(-belowFace, scale));
    color = mix(color, vBorderColor, min(border, 1.0) * coverage(-edge - border, scale));

    float shadow = min(vTrim.z, 1.0) * coverage(roundedBox(point + vec2(0.0, vTrim.z), vShape.xy, vShape.z), scale);
    return mix(SHADOW * vTrim.w * shadow, color, coverage(edge, scale));
}
#elif defined(GLYPH)
// Change of the stored distance from one texel to the next: half the range over Font::kReachPixels.
const float LEVEL_PER_TEXEL = 0.5 / 14.0;

vec4 paint() {
    float scale = pixelsPerUnit(vPoints.xy * vec2(textureSize(uPicture, 0)));
    return vColor * coverage((vWindow.w - texture(uPicture, vPoints.xy).r) / LEVEL_PER_TEXEL, scale);
}
#elif defined(PICTURE)
vec4 paint() {
    // The bias keeps icons crisp between two sizes of their mipmaps.
    return vColor * texture(uPicture, vPoints.xy, -0.6);
}
#else
vec4 paint() {
    return vColor;
}
#endif

void main() {
    oColor = paint();
#ifdef MASKED
    oColor *= maskCoverage();
#endif
}
#endif
