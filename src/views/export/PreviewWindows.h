// The windows of the two export previews, as their resources: the HTML view
// (its preview pane below four panels of the note's export settings behind
// tabs) and the text export preview (its preview pane below the choice of
// notes, the template and the file buttons).
#pragma once

#include "framework/commanders/Commands.h"

class PreviewWindows {
 public:
  // The HTML view's panels: export, paragraphs, styles, network.
  static constexpr ResIDT kExportPanel = 700;
  static constexpr ResIDT kParagraphPanel = 701;
  static constexpr ResIDT kStylePanel = 702;
  static constexpr ResIDT kNetworkPanel = 703;

  // Registers both windows, their classes and the panels; again is harmless.
  static void Register();
};
