// The vertex inputs of a mesh renderer, and the steps that carry them into the world.
#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec3 aHullNormal;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 aColor;
layout(location = 5) in vec3 aShade;
layout(location = 6) in vec4 aSurface;  // crease, emissive, gloss, outline

#ifdef SKINNED
layout(location = 7) in vec4 aBones;
layout(location = 8) in vec4 aWeights;
layout(location = 9) in vec3 aMorphPosition;
layout(location = 10) in vec4 aMorphNormal;  // w: crease
uniform vec4 uBones[96];                     // three rows for each bone
uniform float uMorph;
#else
uniform mat4 uModel;
#endif

uniform vec4 uSphere;  // centre and radius of the ball that the mesh inflates to
uniform float uSpherify;

struct Corner {
    vec3 position;
    vec3 normal;
    vec3 hullNormal;
    float crease;
};

mat4x3 meshToWorld() {
#ifdef SKINNED
    mat3x4 rows = mat3x4(0.0);
    for (int i = 0; i < 4; ++i) {
        int first = int(aBones[i]) * 3;
        rows += mat3x4(uBones[first], uBones[first + 1], uBones[first + 2]) * aWeights[i];
    }
    return transpose(rows);
#else
    return mat4x3(uModel);
#endif
}

// Only what lies inside the ball swells, so head and limbs still stick out of it.
void inflate(inout Corner corner) {
    vec3 offset = corner.position - uSphere.xyz;
    float reach = max(length(offset), 1e-4);
    float swell = max(uSphere.w - reach, 0.0);
    float rounding = uSpherify * min(swell * 8.0, 1.0);
    vec3 outward = offset / reach;
    // A little of the old depth is kept, or clothes would fight with the skin below them.
    corner.position += outward * (swell * uSpherify * 0.92);
    corner.normal = mix(corner.normal, outward, rounding);
    corner.hullNormal = mix(corner.hullNormal, outward, rounding);
    corner.crease *= 1.0 - rounding;
}

Corner worldCorner() {
    Corner corner = Corner(aPosition, aNormal, aHullNormal, aSurface.x);
#ifdef SKINNED
    corner.position = mix(aPosition, aMorphPosition, uMorph);
    corner.normal = mix(aNormal, aMorphNormal.xyz, uMorph);
    corner.crease = mix(aSurface.x, aMorphNormal.w, uMorph);
#endif
    if (dot(aHullNormal, aHullNormal) < 0.01) corner.hullNormal = corner.normal;

    mat4x3 m = meshToWorld();
    mat3 turn = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    turn *= sign(dot(turn[2], m[2]));
    corner.position = m * vec4(corner.position, 1.0);
    corner.normal = normalize(turn * corner.normal);
    corner.hullNormal = normalize(turn * corner.hullNormal);
    inflate(corner);
    return corner;
}
#endif
