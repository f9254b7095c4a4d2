// The status line at the foot of a map window: one line of text, set by the
// window (the typeahead, the note chosen, a message), drawn left-aligned on
// white under a grey rule.
#pragma once

#include <string>

#include "foundation/drawing/SFont.h"
#include "framework/panes/LPane.h"

class DC;

class StatusText : public LPane {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("stxB");
  static constexpr int kTextSize = 12;
  static constexpr int kInset = 4;

  explicit StatusText(const SPaneInfo& info);

  // Stores the text and redraws.
  void Set(const std::string& text);
  const std::string& Text() const { return text_; }

  void DrawSelf() override;
  // The grey rule along the top edge of the frame (local coordinates).
  static void DrawStatusContainerLine(DC* dc, const SRect& frame);

 private:
  std::string text_;
  SFont font_;
};
