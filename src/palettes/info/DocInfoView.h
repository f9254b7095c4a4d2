// The Document Info window (view kind 12, window 225): counts for the whole
// document. DocInfoView, opened for documents of the earlier product, shows
// the notes (the root not counted), links, keywords and words of all notes;
// CDocInfoView, opened for the program's own documents (whose keywords are
// their user attributes), adds how long the last
// agent update took and how many agents and aliases the document holds. Every
// change of the document counts again.
#pragma once

#include <cstdint>
#include <string>

#include "views/HypertextView.h"

class DocInfoView : public HypertextView {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Dinf");
  static constexpr ResIDT windowID = 225;
  static constexpr int kKind = 12;
  static constexpr PaneIDT nodeCountPaneID = 100;
  static constexpr PaneIDT linkCountPaneID = 101;
  static constexpr PaneIDT keyCountPaneID = 102;
  static constexpr PaneIDT wordCountPaneID = 104;
  static constexpr PaneIDT kAgentTime = 105;
  static constexpr PaneIDT kAgentCount = 106;
  static constexpr PaneIDT kAliasCount = 107;
  // A count's caption: its pane's number and this.
  static constexpr PaneIDT kCaptionOffset = 100;
  static constexpr const char* kTitle = "Info: ";

  // Registers both window classes, the window and the makers of both
  // document kinds ("CDocInfoView", "DocInfoView").
  static void Register();
  // The window on the note (the document's first note for none), filled and
  // shown; 'nilP' when it cannot be made.
  static DocInfoView* CreateDocInfoView(Hypertext* document, Node* note, LCommander* commander);

  DocInfoView(const SWindowInfo& info, LCommander* superCommander);

  // Writes the counts into their panes.
  virtual void Set();

  void DoGoTo(Node* note, long anchor) override;
  void Update(const Node* note) override;
  void DoRedraw(const Node* note) override;
  // Every note, so that every notice reaches the window.
  bool IsInView(const Node* note) const override { return true; }
  std::string WindowTitle() const override;

 protected:
  void FinishCreateSelf() override;
  // Shows or hides the fuller variant's three counts.
  void ShowFullerCounts(bool show);
  // Both variants are made from window 225 as the class asks; 'nilP' when
  // the window cannot be made.
  template <class View>
  static View* Make(ClassIDT classID, Hypertext* document, Node* note, LCommander* commander);
};

class CDocInfoView : public DocInfoView {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("CDin");
  static constexpr const char* kMilliseconds = " msec";
  static constexpr const char* kUserAttributes = "User attributes:";

  static CDocInfoView* Create(Hypertext* document, Node* note, LCommander* commander);

  CDocInfoView(const SWindowInfo& info, LCommander* superCommander);

  void Set() override;
  // The decimal value and the suffix in the static text of that number, when
  // there is one.
  virtual void SetInt(std::uint32_t value, PaneIDT paneID, const std::string& suffix);
  // Seconds as whole milliseconds within 32 bits; 0 below zero.
  static std::uint32_t Milliseconds(double seconds);

 protected:
  void FinishCreateSelf() override;
};
