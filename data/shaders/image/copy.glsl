#include "common/screen.glsl"

#ifdef FRAGMENT
uniform sampler2D _MainTex;

void main() {
    oColor = texture(_MainTex, vUv);
}
#endif
