// A note's RTF in a text pane: a note that holds RTF shows it styled (its
// fonts, sizes, faces, colours, highlights, baseline shifts and paragraphs),
// and an edited note keeps RTF made from the edited text. Fonts the desktop lacks show in the note's text
// font, and are written back as that font.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/drawing/PColor.h"
#include "foundation/text/RTFText.h"

class Content;
class WText;

class TextPaneRTF {
 public:
  // Replaces the pane's text with the RTF's, each run's look and each
  // paragraph's alignment and indents; sizes times `scale`, black runs in
  // `textColor`, unknown fonts as `fallbackFont`.
  static void Lay(WText& pane, const RTFText& rtf, std::int16_t fallbackFont, double scale,
                  const PColor& textColor);
  // The RTF of what the pane handed to the note: the content's text and the
  // looks of its runs, the pane's strike, highlight and baseline shift (at
  // `scale`) and its paragraphs. The pane's offsets count `objects` (its
  // offsets of its pictures, which the content keeps beside its text).
  static RTFText Of(WText& pane, const Content& content, const std::vector<std::int32_t>& objects,
                    double scale);
};
