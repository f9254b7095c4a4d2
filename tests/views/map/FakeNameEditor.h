// A name editor that tests drive: it remembers what the map pane set it up
// with and whether it shows, and its text is what the test puts in it.
#pragma once

#include <string>

#include "views/map/NameEditor.h"

// State lives in public fields that a test may set or read directly, while calls that only affect
// looks, listeners or scrolling do nothing.
class FakeNameEditor : public NameEditor {
 public:
  Node* Current() const override { return current; }
  void Current(Node* note) override { current = note; }
  std::string GetAttribute() const override { return attribute; }
  int GetColumn() const override { return column; }
  std::string Get() override { return text; }
  TextSpan Selection() override { return selection; }
  void Select(const TextSpan& span) override { selection = span; }
  // Placing the editor neither shows it nor gives it a note; those come through ShowEditing and
  // Current.
  void At(LView*, const SRect& rect, int atColumn, const std::string& atAttribute) override {
    bounds = rect;
    column = atColumn;
    attribute = atAttribute;
  }
  SRect Bounds() const override { return bounds; }
  void SetFont(const std::string&, int) override {}
  void SetText(const std::string& newText) override { text = newText; }
  void SetColor(const PColor&) override {}
  void CanGrow(bool) override {}
  void LeftMargin(int) override {}
  // Only the point is kept; the selected span stays as it was.
  void SetSelection(SPoint point) override { caretAt = point; }
  void AtEnd() override {}
  // Drops the note as well as hiding, unlike HideEditing, but the text, attribute and column
  // survive.
  void Cancel() override {
    showing = false;
    current = nullptr;
  }
  void Clear() override { text.clear(); }
  bool Composing() override { return false; }
  bool IsShowing() const override { return showing; }
  void ShowEditing() override { showing = true; }
  void HideEditing() override { showing = false; }
  void Colors(const PColor&, const PColor&) override {}
  void Centred(bool) override {}
  void CheckSpellingWhileTyping(bool) override {}
  void ScrollSelectionIntoView() override {}
  void ForView(HypertextView*) override {}
  // The size of the bounds moved to the origin: bounds of (10, 20, 110, 40) give (0, 0, 100, 20).
  SRect FrameSize() const override { return SRect(0, 0, bounds.Width(), bounds.Height()); }
  void ListenedBy(LListener*) override {}
  void NotListenedBy(LListener*) override {}

  Node* current = nullptr;
  std::string attribute = "Name";
  int column = 0;
  std::string text;
  TextSpan selection;
  SRect bounds;
  // Starts outside any sensible point, so a caret placed at (0, 0) can be told from none placed.
  SPoint caretAt{-1, -1};
  bool showing = false;
};
