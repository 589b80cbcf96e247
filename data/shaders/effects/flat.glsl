// An unlit effect.
#include "effects/stream.glsl"

#ifdef FRAGMENT
uniform sampler2D _MainTex;

void main() {
    oColor = vColor;
#ifdef TEXTURED
    oColor *= texture(_MainTex, vUv);
#endif
}
#endif
