// The framework's own windows: the progress placard (window 1000: title 1001,
// progress bar 1002, subtitle 1003) and the warning dialog (window 1001: the
// text in static text 100, the OK button 900 that ends it).
#pragma once

#include <string>

#include "framework/panes/PaneResources.h"

constexpr ResIDT kPlacardWindowID = 1000;
constexpr ResIDT kWarningDialogID = 1001;
constexpr PaneIDT kWarningTextPane = 100;
constexpr PaneIDT kWarningOKButton = 900;

WindowResource PlacardWindowResource();
WindowResource WarningDialogResource();

// Shows the warning dialog with the text and returns when the user has
// dismissed it; an empty text shows nothing.
void RunWarningDialog(const std::string& text);
