/*
 * Cross-casts from strip to pane; null when the strip is no LPane.
 */
#include "textwindow/AbstractTitlePane.h"

#include "framework/panes/LPane.h"

LPane* AbstractTitlePane::View() { return dynamic_cast<LPane*>(this); }
