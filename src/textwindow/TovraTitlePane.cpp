/*
 * Shows one text attribute of a note over a colour gradient and reports edits to it. Set loads the
 * text, font and colours and keeps the note's pointer, which Clear drops. ListenToMessage turns
 * the end of an edit into a broadcast and leaves the note itself unchanged. Painting runs from
 * DrawBackground to DrawBorder, using the values SetBorder last stored.
 */
#include "textwindow/TovraTitlePane.h"

#include "foundation/drawing/DC.h"
#include "foundation/drawing/StDC.h"
#include "foundation/geometry/SLine.h"
#include "framework/commanders/URegistrar.h"
#include "model/notes/Node.h"
#include "textwindow/Editor.h"

namespace {
// Below this HSV value (0 to 100) the gradient runs to a lighter colour.
constexpr double kDarkValue = 40;
}  // namespace

void TovraTitlePane::Register() { URegistrar::RegisterClass<TovraTitlePane>(class_ID); }

TovraTitlePane::TovraTitlePane(const SPaneInfo& info, const SViewInfo& viewInfo) : EditorPane(info, viewInfo) {}

void TovraTitlePane::Set(Node* note, const std::string& attribute) {
  if (note == nullptr) {
    // A note left behind here could be deleted under the strip.
    Clear();
    return;
  }
  note_ = note;
  SetText(note->GetString(attribute));
  Font(note->GetString("TitleFont"));
  EditorPane::SetColors(note->GetColor("TitleForegroundColor"), note->GetColor("TitleBackgroundColor"),
                          SwapsColors());
  Refresh();
}

void TovraTitlePane::Clear() {
  note_ = nullptr;
  EditorPane::Clear();
  Refresh();
}

// Only stores the values; they show at the next redraw.
void TovraTitlePane::SetBorder(const PColor& color, const std::string& style, int width) {
  borderColor_ = color;
  borderStyle_ = style;
  borderWidth_ = width;
}

void TovraTitlePane::ListenToMessage(MessageT message, void* ioParam) {
  if (message != msg_EditEnded && message != msg_Return) {
    EditorPane::ListenToMessage(message, ioParam);
    return;
  }
  CloseEditor();
  // With no note the editor still closes, but nothing is broadcast.
  if (note_ == nullptr) return;
  std::string text = GetText();
  // Listeners get a pointer to a local string, so they must copy the text to keep it.
  BroadcastMessage(message == msg_EditEnded ? msg_EditEnded : msg_ReturnAfterEdit, &text);
}

void TovraTitlePane::DrawBackground(DC* dc, const SRect& rect) {
  const PColor background = GetBackgroundColor();
  double hue = 0, saturation = 0, value = 0;
  background.ToHSV(hue, saturation, value);
  // A value of 39 runs lighter, 40 already darker.
  const PColor end = value < kDarkValue ? background.Lighter(1) : background.Darker(2);
  rect.PlainGradient(dc, background, end);
  DrawBorder(dc, rect);
}

void TovraTitlePane::DrawBorder(DC* dc, const SRect& rect) {
  if (note_ == nullptr || borderStyle_.empty() || borderStyle_ == "none") return;
  StDrawingState state(dc);
  if (borderStyle_ == "raised") {
    SRect bevel = rect;
    // Width 3 in a strip 4 pixels high draws two rings, then the rectangle is empty.
    for (int i = 0; i < borderWidth_ && !bevel.IsEmpty(); ++i) {
      bevel.Bevel(dc, borderColor_, 1);
      bevel.Inset(1, 1);
    }
    return;
  }
  SRect lines = rect;
  // Half the width, rounded up: 3 moves both lines inward by 2.
  lines.Inset(0, (borderWidth_ + 1) / 2);
  SLine(lines.Left(), lines.Top(), lines.Right(), lines.Top()).Draw(dc, borderColor_, borderWidth_);
  SLine(lines.Left(), lines.Bottom(), lines.Right(), lines.Bottom()).Draw(dc, borderColor_, borderWidth_);
}
