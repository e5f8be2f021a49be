#pragma once

namespace runtime {

enum class Ease { Linear, QuadOut, BackOut };

// Progress through a tween, t in 0..1, to the share of the change applied. BackOut overshoots
// (s = 1.70158, peaking near 1.10) before it settles on 1.
double applyEase(Ease ease, double t);

} // namespace runtime
