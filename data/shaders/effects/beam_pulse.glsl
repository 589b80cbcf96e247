// Lays a row of particles, a millimetre wide and lined up along z, between the ends of a beam and makes it throb.
#include "common/frame.glsl"

uniform vec4 _StartPoint;
uniform vec4 _EndPoint;
uniform float _Distance;
uniform float _Scale;

vec3 alongBeam(vec3 position) {
    vec3 direction = (_EndPoint.xyz - _StartPoint.xyz) / max(_Distance, 1e-4);
    vec3 across = cross(direction, vec3(uView[0].z, uView[1].z, uView[2].z));
    float along = clamp(position.z + _Scale, 0.0, _Distance);
    float throb = 1.0 + 0.2 * sin(along * 2.5 - uScreen.w * 30.0);
    return _StartPoint.xyz + direction * along + across * (position.y * 1000.0 * _Scale * throb);
}

#define PLACE alongBeam
#include "effects/flat.glsl"
