// An inked ring on a square sprite. It runs clockwise from the top and stops _Arc2 degrees short of a full turn.
#include "effects/stream.glsl"

#ifdef FRAGMENT
uniform float _Arc2;

void main() {
    vec2 point = vUv * 2.0 - 1.0;
    float fromMiddle = abs(length(point) - 0.78);
    float turned = 180.0 + degrees(atan(-point.x, -point.y));
    bool isFilled = fromMiddle < 0.14 && turned < 360.0 - _Arc2;
    oColor = (isFilled ? vColor : vec4(INK, 1.0) * vColor.a * 0.8) * step(fromMiddle, 0.21);
}
#endif
