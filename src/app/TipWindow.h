// The tip of the day's window: a note text window on one note of the tips
// document that places itself, whenever it goes to a note, at the corner the
// user last left it ("TipWindowX", "TipWindowY" of the tips document) with the
// size of that note's own text window, and opens clear of the toolbar and of
// the open windows' titles as new windows do. Below the text, a box turns the
// tip of the day off at start-up (the application's "DailyTip").
#pragma once

#include "app/AppMessages.h"
#include "textwindow/TextSpace.h"

class TipWindow : public TextSpace {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Qntp");
  static constexpr ResIDT kWindowID = 227;
  static constexpr PaneIDT kNoDailyTipBox = 3019;

  // Registers the class, the window (after the text windows') and its maker.
  static void Register();
  // A shown tip window on the note; Failure 'nilP' for a null note.
  static TipWindow* CreateTip(Hypertext* model, Node* note, LCommander* super);

  TipWindow(const SWindowInfo& info, LCommander* super);

  void DoGoTo(Node* note, long position) override;
  bool IsTip() const override { return true; }
  // The note's own text-window rectangle moved to the remembered corner.
  SRect GetWindowPositionFor(const Node* note) const;
  // The box's change is written to the application's preferences file at once.
  void ListenToMessage(MessageT message, void* ioParam) override;

 protected:
  void FinishCreateSelf() override;
};
