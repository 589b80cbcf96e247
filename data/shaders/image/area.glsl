// Leaves a rectangle of the picture as it is, and shades the rest.
#include "common/screen.glsl"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _Area;  // left, bottom, width and height, as fractions of the screen; empty shades nothing

void main() {
    vec4 color = texture(_MainTex, vUv);
    vec2 outside = max(abs(vUv - _Area.xy - _Area.zw * 0.5) - _Area.zw * 0.5, 0.0);
    float shade = smoothstep(0.0, 0.03, length(outside)) * step(1e-6, _Area.z * _Area.w);
    oColor = vec4(color.rgb * mix(vec3(1.0), vec3(0.45, 0.38, 0.7), shade), color.a);
}
#endif
