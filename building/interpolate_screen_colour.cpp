#include <cstdint>

#include "building/sketch_primitives.h"
#include "quibwin.h"

// One component: k1 + (k2 - k1)·(p - p1)/(p2 - p1), the product in 64 bits so
// that far extrapolation can not overflow.
static int Interpolate_Component(int k1, int k2, int32_t p1, int32_t p2, int32_t p)
{
    const int64_t step = static_cast<int64_t>(k2 - k1) * (static_cast<int64_t>(p) - p1) /
                         (static_cast<int64_t>(p2) - p1);
    const int64_t k = k1 + step;
    // The nearest colour to a component outside 0..255 is the one at the edge.
    return static_cast<int>(k < 0 ? 0 : k > 255 ? 255 : k);
}

int32_t Interpolate_Screen_Colour(int32_t p1, int32_t c1, int32_t p2, int32_t c2, int32_t p)
{
    if (p2 == p1) return c1;
    int r1 = 0, g1 = 0, b1 = 0, r2 = 0, g2 = 0, b2 = 0;
    pxQCR_(c1, &r1, &g1, &b1);
    pxQCR_(c2, &r2, &g2, &b2);
    return Nearest_RGB_Color_(Interpolate_Component(r1, r2, p1, p2, p),
                              Interpolate_Component(g1, g2, p1, p2, p),
                              Interpolate_Component(b1, b2, p1, p2, p));
}
