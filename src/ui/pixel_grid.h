// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vexa developers
#pragma once

namespace vexa {

// The pixels of a picture drawn at bufferScale (the toolkit's device pixel ratio) that a span
// of twips fills, from first up to end, never fewer than one.
//
// gridScale 0: the picture is shown pixel for pixel, and the span's ends go to the nearest
// pixel boundary.
//
// gridScale otherwise: the compositor shows the picture at that scale, not at bufferScale
// (a toolkit that draws at 2 where the compositor shows 125 % or 150 % and shrinks the
// picture). The span's ends go to the compositor's pixel boundaries first, then to the
// picture's pixel nearest each, and the span is at least as many of the picture's pixels as
// one of the compositor's covers, rounded up: a shrink that takes the nearest pixel then keeps
// at least one of the compositor's pixels of it, wherever the window sits, and a shrink that
// blends neighbours keeps one mostly dark.
struct PixelSpan {
  int first = 0;
  int end = 0;
};
PixelSpan SpanOnGrid(double twips1, double twips2, double bufferScale, double gridScale);

}  // namespace vexa
