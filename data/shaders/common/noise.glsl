// Repeatable randomness in 0..1.
float hash(vec3 cell) {
    uvec3 bits = uvec3(ivec3(cell));
    uint mixed = bits.x * 374761393u + bits.y * 668265263u + bits.z * 2246822519u;
    mixed = (mixed ^ (mixed >> 13)) * 1274126177u;
    return float((mixed ^ (mixed >> 16)) & 65535u) / 65535.0;
}

float noise(vec2 point, float layer) {
    vec2 cell = floor(point);
    vec2 t = smoothstep(0.0, 1.0, point - cell);
    return mix(mix(hash(vec3(cell, layer)), hash(vec3(cell + vec2(1, 0), layer)), t.x),
               mix(hash(vec3(cell + vec2(0, 1), layer)), hash(vec3(cell + vec2(1, 1), layer)), t.x), t.y);
}

float noise(vec3 point) {
    float layer = floor(point.z);
    return mix(noise(point.xy, layer), noise(point.xy, layer + 1.0), smoothstep(0.0, 1.0, point.z - layer));
}
