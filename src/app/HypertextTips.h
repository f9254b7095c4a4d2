// The tip of the day's document: the tips the program ships, one per note,
// chained by plain links in reading order. Its reading history says which tips
// were read, so each start shows the tip after the one read last; its
// preferences keep where the user left the tip window. It opens no windows of
// its own, and every text window on its notes is a tip window.
//
// The shipped file is copied into the user's data folder once, and the copy is
// what opens: the history and the window's place are written into it, never
// into the program's own files.
#pragma once

#include "document/TovraDoc.h"

class HypertextTips : public TovraDoc {
 public:
  static constexpr const char* kFileName = "Tip of the day.lrd";

  explicit HypertextTips(LCommander* super);
  // Writes the reading history and, with a window still open, its place.
  ~HypertextTips() override;

  // Opens the user's copy of the shipped tips (made when missing) and shows
  // the tip of the day; null, with nothing shown, when there are no tips.
  static HypertextTips* ShowDailyTip(LCommander* super);
  // The note to show: after the current tip once it was read, else the first.
  Node* ChooseTip() const;

  bool IsTips() const override { return true; }
  // The toolbar stays as the program's preference left it.
  void ShowToolbar() override {}
  void RestoreViews() override {}
  void OpenDefaultView() override {}
  bool AskReadHistory() override { return false; }
  int AskSaveHistory() override { return kDontSaveHistory; }
  // Selects the history's current note instead of opening it.
  void ReadHistory(const SFile& file) override;
  bool RemoveView(ListedView* view) override;

  // A tip window on the note; null for a null note.
  ListedView* ShowTip(Node* note);
  // Keeps the window's corner in the preferences and writes the document.
  void RememberPosition(ListedView* view);
};
