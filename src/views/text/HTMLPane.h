// The read-only text pane in which the export previews show what an export
// writes: pieces appended one after another, each in the colour its caller
// gives, in the font and size of the window that shows the pane (its viewer).
// A plain drag moves the text with the hand; with Alt held the mouse selects
// text as in any text pane, so that it can be copied, never changed.
#pragma once

#include <string>
#include <vector>

#include "views/text/WTextView.h"

class HypertextView;
class PColor;

class HTMLPane : public WTextView {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Chtp");
  // The engine's tab table holds this many stops; further ones are dropped.
  static constexpr int kMaxTabStops = 20;
  static constexpr int kMinTabStops = 8;
  // What Set gives the whole text: its size and its indents, in points.
  static constexpr std::int16_t kSetSize = 9;
  static constexpr int kIndent = 16;
  // The size of appended text without a viewer.
  static constexpr std::int16_t kAppendSize = 11;

  HTMLPane(const SPaneInfo& info, const SViewInfo& viewInfo, const STextViewInfo& textInfo,
           LCommander* commander);

  // The window whose view font and size the pane uses; not owned.
  void SetViewer(HypertextView* viewer) { viewer_ = viewer; }
  // The whole text becomes the text, plain and black, with the default ruler
  // and a tab every inch.
  void Set(const std::string& text);
  void Clear() { Set({}); }
  // Adds the text at the end in the colour; an empty text adds nothing.
  void Append(const std::string& text, const PColor& color);
  // Ends a run of appends: the caret at the start, the image fitted to the
  // text, the scroll position in range.
  void Cleanup();
  // The tab stops of the whole text from inches separated by ";".
  void SetTabStops(const std::string& stops);
  // The stops, in points, that the list gives: at least eight, at most
  // twenty; each item the interval after the stop before (0.1 inch for one
  // of 0 or less), an item that is no number keeping the interval before.
  static std::vector<double> TabStops(const std::string& stops);
  // Left and right indents, space after and first-line indent of all text.
  void DefaultRuler(int left, int right, int after, int first);
  // The Alt key selects; without it a drag moves the text.
  static bool SelectMode(const EventRecord& event) { return event.Has(EventRecord::kOptionKey); }

 protected:
  void FinishCreateSelf() override;
  void ClickSelf(const SMouseDownEvent& event) override;
  void AdjustMouseSelf(SPoint portPoint, const EventRecord& event) override;

 private:
  // Moves the image with the mouse while its button is down.
  void GrabbyHand(const SMouseDownEvent& event);
  // The viewer's view font as the engine numbers it; 0 without a viewer.
  std::int16_t ViewerFont() const;

  HypertextView* viewer_ = nullptr;
};
