// The look of the text in a text box where it is not the drawing context's own:
// family, size, faces, colour and line spacing. The faces are the style's; the
// family, size and colour it leaves unset come from the context (its selected
// font and its fill colour). A note's title is drawn with one, made from the
// note's name font, colour and faces.
#pragma once

#include <optional>
#include <string>

#include "foundation/drawing/PColor.h"

struct TextBoxStyle {
  // The family; empty: the context's selected font.
  std::string font;
  // In pixels; 0 or less: the context's size.
  double size = 0;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeThrough = false;
  // None: the context's fill colour.
  std::optional<PColor> color;
  // The space between lines, replacing the font's own; none: the font's.
  std::optional<double> leading;
};
