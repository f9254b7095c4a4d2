// How a view shows note text: link and text colours, picture magnification,
// link frames, paragraph margins and spacing, the text selection, and whether
// text may be edited there. Each view owns one (a NoTextPolicy unless it sets
// another); the text window installs a QuennscapeTextPolicy, which takes the
// paragraph geometry from the preferences instead of the note.
#pragma once

#include "foundation/drawing/PColor.h"
#include "model/content/TextSpan.h"

class HypertextView;
class Node;
class Prefs;

class TextPolicy {
 public:
  // Serves the view; not owned.
  explicit TextPolicy(HypertextView* view) : view_(view) {}
  virtual ~TextPolicy() = default;
  TextPolicy(const TextPolicy&) = delete;
  TextPolicy& operator=(const TextPolicy&) = delete;

  // The view's preferences in force; may be null.
  virtual const Prefs* GetPreferences() const;

  virtual PColor TextLinkColor() const;
  virtual PColor VisitedLinkColor() const;
  virtual PColor ActiveLinkColor() const;
  // The viewed note's text colour, else the preferences'.
  virtual PColor TextColor() const;
  virtual bool MagnifyPictures() const;
  virtual bool AlwaysShowColoredTextLinks() const;
  virtual bool ShowLinkFrames() const;

  // Paragraph geometry of the note's text in pixels; 0 for no note.
  virtual int LeftMargin(const Node* note) const;
  virtual int RightMargin(const Node* note) const;
  virtual int Spacing(const Node* note) const;

  // The view's text selection; (0, 0) when it has no text pane.
  virtual TextSpan GetTextSelection() const;
  virtual bool CanEditContent() const { return true; }

 protected:
  HypertextView* GetView() const { return view_; }

 private:
  HypertextView* view_;
};

// The text window's policy: margins and spacing from the note's preferences.
class QuennscapeTextPolicy : public TextPolicy {
 public:
  using TextPolicy::TextPolicy;

  int LeftMargin(const Node* note) const override;
  int RightMargin(const Node* note) const override;
  int Spacing(const Node* note) const override;
};

// Every view's policy until it sets another: no selection, no editing.
class NoTextPolicy : public TextPolicy {
 public:
  using TextPolicy::TextPolicy;

  TextSpan GetTextSelection() const override { return TextSpan(0, 0, false); }
  bool CanEditContent() const override { return false; }
};
