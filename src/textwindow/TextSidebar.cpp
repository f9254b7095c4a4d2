/*
 * Draws a note's ancestors, dates and counts below the sidebar's controls, and manages the
 * prototype pop-up and the attribute section that folds away. ForNode sets the note that all
 * drawing reads and rebuilds the pop-up together with the vector that ChosenPrototype indexes. The
 * toggle's message flips attributesHidden_, which decides both which panes show and where the
 * drawn text starts. Drawing runs from top to bottom, each block returning the y at which the next
 * may begin. The holder, viewer_, may be null, and each use of it checks for that.
 */
#include "textwindow/TextSidebar.h"

#include <memory>

#include "foundation/drawing/DC.h"
#include "foundation/drawing/PColor.h"
#include "foundation/drawing/StDC.h"
#include "foundation/drawing/TextBoxStyle.h"
#include "foundation/geometry/SLine.h"
#include "foundation/text/UnicodeString.h"
#include "framework/commanders/StDontBroadcast.h"
#include "framework/commanders/URegistrar.h"
#include "framework/controls/LPopupButton.h"
#include "framework/panes/PaneDrawing.h"
#include "framework/text/WText.h"
#include "model/document/Hypertext.h"
#include "model/links/LinkBundle.h"
#include "model/notes/Node.h"
#include "platform/QuartzDC.h"
#include "textwindow/PrototypeMenuBuilder.h"
#include "textwindow/SidebarHolder.h"
#include "views/text/QnsWTextView.h"

namespace {

constexpr int kTextSize = 10;
constexpr std::int32_t kTextLeft = 10;
constexpr std::int32_t kAncestorLeft = 20;
constexpr std::int32_t kTextRight = 180;
constexpr std::int32_t kLineBox = 20;
constexpr int kMostAncestors = 3;
constexpr const char* kEllipsis = "\xE2\x80\xA6";

PColor Background() { return PColor(0xF000, 0xF000, 0xE000); }
PColor Grey(unsigned long level) { return PColor(level, level, level); }

}  // namespace

void TextSidebar::Register() { URegistrar::RegisterClass<TextSidebar>(class_ID); }

TextSidebar::TextSidebar(const SPaneInfo& info, const SViewInfo& viewInfo) : LView(info, viewInfo), EPane(this) {}

void TextSidebar::FinishCreateSelf() {
  // The subpanes exist only from this point on, so hiding them and listening to the toggle cannot
  // be done in the constructor.
  HideAttributes();
  ListenToControl(kAttributeToggle);
}

// ---- the note and its prototype

void TextSidebar::ForNode(Node* note) {
  // Compared before note_ is overwritten. The same note still has its pop-up rebuilt, since its
  // prototype may have changed; only the redraw is saved.
  const bool changed = note != note_;
  note_ = note;
  auto* popup = Get<LPopupButton>(kPrototypePopup);
  if (note != nullptr && popup != nullptr) {
    if (const PrototypeMenuBuilder::Builder& build = PrototypeMenuBuilder::Installed()) {
      // Filling the pop-up may change its value; with its broadcasts held back, listeners do not
      // take that for a choice by the user.
      StDontBroadcast quiet(popup);
      // The menu and prototypes_ must come from the same build, because ChosenPrototype turns a
      // menu position into an index of this vector.
      prototypes_ = build(note->GetHypertext(), note->GetPrototype(), note, *popup);
    }
  }
  if (changed) Refresh();
}

Node* TextSidebar::ChosenPrototype() {
  const int index = GetCtlValue(kPrototypePopup) - kFirstPrototypeItem;
  // Items above the first prototype give a negative index, tested before the cast to an unsigned
  // type would make it huge. With the first at item 3, item 2 gives -1 and null, item 4 gives
  // prototypes_[1].
  if (index < 0 || std::size_t(index) >= prototypes_.size()) return nullptr;
  return prototypes_[index];
}

// ---- the attribute section

void TextSidebar::ListenToMessage(MessageT message, void*) {
  if (message == msg_AttributeToggle) ToggleAttributes();
}

void TextSidebar::HideAttributes() {
  ShowPane(kAttributeHeader, false);
  ShowPane(kAttributeList, false);
}

void TextSidebar::ShowAttributes() {
  ShowPane(kAttributeHeader, true);
  ShowPane(kAttributeList, true);
  // The list is filled as it appears, so that it shows the current note's attributes.
  if (viewer_ != nullptr) viewer_->UpdateAttributeList();
}

void TextSidebar::ToggleAttributes() {
  if (attributesHidden_) {
    attributesHidden_ = false;
    ShowAttributes();
  } else {
    attributesHidden_ = true;
    HideAttributes();
  }
  // The drawn text starts below a different pane after the change, so the whole sidebar is drawn
  // again.
  Refresh();
}

// ---- clicks

void TextSidebar::Click(SMouseDownEvent& event) {
  if (viewer_ == nullptr) return;
  // The subpanes' own redrawing would otherwise have the note text redrawn
  // under them at every step.
  StFeatureFlag noRedraw(viewer_->GetQnsWTextView(), TextFeature::kInhibitRedraw, TextFeature::kSet);
  // Subpanes track the mouse inside this call, and noRedraw lives until it returns, so the text's
  // redraw stays inhibited for the whole click.
  LView::Click(event);
}

// ---- drawing

void TextSidebar::DrawSelf() {
  const std::unique_ptr<QuartzDC> dc = QuartzDCFor(this);
  dc->Antialias(true);
  if (viewer_ != nullptr) viewer_->SetBackground(Background());
  DrawEdge(dc.get());
  // The text hangs below the lowest visible pane: the info button when the attributes are folded
  // away, else the attribute list.
  LPane* above = GetPane(attributesHidden_ ? kInfoButton : kAttributeList);
  if (above == nullptr) return;
  SRect frame;
  above->CalcPortFrameRect(frame);
  SPoint bottom = frame.BotLeft();
  // The pane's frame comes in port coordinates, while drawing here uses the sidebar's local ones.
  PortToLocalPoint(bottom);
  const std::int32_t y = DrawAncestors(dc.get(), bottom.v + 10);
  DrawInfo(dc.get(), y);
}

void TextSidebar::DrawEdge(DC* dc) {
  const PColor pen = note_ != nullptr ? note_->GetColor() : Grey(0xC000);
  const SRect frame = LocalFrame(this);
  // The fill comes first because it covers the whole frame and would wipe out the two lines.
  frame.Fill(dc, Background(), 1.0);
  // One pixel in from the right edge, so that the line falls inside the frame.
  const std::int32_t right = frame.Right() - 1;
  SLine(right, frame.Top(), right, frame.Bottom()).Draw(dc, pen, 1);
  SLine(frame.Left(), frame.Top(), right, frame.Top()).Draw(dc, pen, 1);
}

namespace {

// Writes one line of text in the sidebar's font at 10 points.
void WriteLine(DC* dc, const SRect& rect, const std::string& font, const PColor& color, const std::string& text) {
  TextBoxStyle style;
  style.font = font;
  style.size = kTextSize;
  style.color = color;
  rect.DrawLine(dc, UnicodeString(text, true), 0, &style);
}

}  // namespace

std::int32_t TextSidebar::DrawAncestors(DC* dc, std::int32_t y) {
  SRect rect(kTextLeft, y, kTextRight, y + kLineBox);
  WriteLine(dc, rect, Font(), PColor::Black(), "Ancestors");
  // Without a note only the heading is written, but a y is still returned so that the info block
  // has its place.
  if (note_ == nullptr) return rect.Bottom() + lineHeight_;
  const PColor grey = Grey(0x8000);
  rect.SetLeft(kAncestorLeft);
  rect.Offset(0, 12);
  Node* root = note_->GetHypertext() != nullptr ? note_->GetHypertext()->Root() : nullptr;
  Node* ancestor = note_->Father();
  // Climbs from the father and stops below the root, which gets the closing line to itself. For
  // Root > A > B > C > D > note it writes D, C and B, marks B with an ellipsis because A is left
  // out, and ends with "...in: Root". Without D in the chain it writes C, B and A unmarked and
  // ends with "in: Root".
  for (int written = 0; ancestor != nullptr && ancestor != root && written < kMostAncestors; ++written) {
    std::string name = ancestor->Name();
    Node* above = ancestor->Father();
    // Only the last permitted line can be marked, and only if a further ancestor below the root
    // remains.
    if (written == kMostAncestors - 1 && above != nullptr && above != root) name += kEllipsis;
    WriteLine(dc, rect, Font(), grey, name);
    rect.Offset(0, lineHeight_);
    ancestor = above;
  }
  const bool stoppedShort = ancestor != nullptr && ancestor != root;
  const std::string rootName = root != nullptr ? root->Name() : std::string();
  WriteLine(dc, rect, Font(), grey, (stoppedShort ? "...in: " : "in: ") + rootName);
  return rect.Bottom() + lineHeight_;
}

std::int32_t TextSidebar::DrawInfo(DC* dc, std::int32_t y) {
  SRect rect(kTextLeft, y, kTextRight, y + kLineBox);
  const PColor black = PColor::Black();
  const auto write = [&](const std::string& text, int linesDown) {
    WriteLine(dc, rect, Font(), black, text);
    // Moves the box after writing, so linesDown sets the gap to the next text: 2 leaves an empty
    // line, 0 stays put.
    rect.Offset(0, lineHeight_ * linesDown);
  };
  write("Created: " + (note_ != nullptr ? note_->Created().AsShortString() : std::string()), 1);
  write("Modified: " + (note_ != nullptr ? note_->Modified().AsShortString() : std::string()), 2);
  // Without a note an empty string is written, which still moves the box and keeps the layout the
  // same.
  write(note_ != nullptr ? std::to_string(note_->ChildCount()) + " children, " +
                               std::to_string(note_->Descendants()) + " descendants"
                         : std::string(),
        2);
  write(note_ != nullptr ? "Links: " + std::to_string(note_->InboundLinks().size()) + " inbound," +
                               std::to_string(note_->OutboundLinks().size()) + " outbound"
                         : std::string(),
        0);
  // The last write did not move the box, so this is one line height below the links line.
  return rect.Bottom() + lineHeight_;
}
