// The drawing forms that need panes and offscreens: a drawing context for a
// pane or an offscreen (y grows downwards, the origin at the top left of the
// pane's local coordinates or of the offscreen's pixels), a pane's frame as a
// rectangle, and the redrawing of a polygon's area of a pane.
#pragma once

#include <memory>

#include "foundation/geometry/SRect.h"

class LPane;
class Offscreen;
class QuartzDC;
class SPolygon;

// A context for the pane, clipped to its frame, in its local coordinates.
// While Qt paints the pane it draws through the paint's painter; at any other
// time it draws over the pane's window, where the drawing stays until the
// pane is drawn again (and must end before the window does). Without a window
// (or without a pane) the context is inert. Its y offset is the height of the
// window's frame, or the pane's height and 16 without a window.
std::unique_ptr<QuartzDC> QuartzDCFor(LPane* pane);
// A context for the offscreen's pixels, its y offset the bounds' height;
// inert when the offscreen has no pixels.
std::unique_ptr<QuartzDC> QuartzDCFor(Offscreen* offscreen);

// The pane's frame in its own local coordinates; (0, 0, 0, 0) for no pane.
SRect LocalFrame(const LPane* pane);

// Asks for the polygon's area (with its outline) of the pane to be drawn
// again; the points are in the pane's local coordinates.
void RefreshPolygon(const SPolygon& polygon, LPane* pane);
