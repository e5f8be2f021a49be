#include "runtime/Ease.h"

#include <algorithm>

namespace runtime {

namespace {
// The usual overshoot of the back ease; it peaks about 10 % past the end value.
constexpr double backOvershoot = 1.70158;
} // namespace

double applyEase(Ease ease, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::QuadOut:
        return t * (2.0 - t);
    case Ease::BackOut: {
        double u = t - 1.0;
        return 1.0 + u * u * ((backOvershoot + 1.0) * u + backOvershoot);
    }
    }
    return t;
}

} // namespace runtime
