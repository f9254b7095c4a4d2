// The preferences dialog: edits one preferences object (the application's,
// which new documents copy, or a document's own copy) through a working copy,
// one pane per tab. Every change of a control reaches the working copy at
// once; the copy reaches the edited preferences only through OK or when the
// user moves to another tab, so Cancel before any tab change leaves them
// exactly as they were. Made on the stack for one run of the dialog.
#pragma once

#include <memory>
#include <vector>

#include "framework/commanders/LListener.h"
#include "prefs/preferences/PreferencePane.h"

class Hypertext;
class LCommander;
class Prefs;

class PreferenceEditor : public LListener {
 public:
  static constexpr const char* kGlobalTitle = "Lorrimond Preferences (for new documents)";
  static constexpr const char* kNotesSite = "https://simplenote.com/";

  // With `single`, only the reader pane (7); otherwise panes 0 to 11.
  PreferenceEditor(LCommander* commander, Prefs& prefs, bool single);
  ~PreferenceEditor() override;

  // Runs the dialog (the application's when `application`, else a document's
  // or, single, the reader's); true when changes were copied into the edited
  // preferences. Failure 'nilP' when the dialog lacks its tabs.
  bool Edit(bool application);
  // Copies the working copy into the edited preferences.
  virtual void Inscribe();
  virtual Hypertext* GetHypertext();
  // Shows the pane of the tab index (0-based), copying the edits made so far
  // when another pane was shown.
  void InstallPane(int index);
  // Fills the shown pane's controls from the working copy.
  void SetupPane();
  void ListenToMessage(MessageT message, void* ioParam) override;

  Prefs& WorkingCopy() const { return *clone_; }
  PreferencePane* CurrentPane() const { return current_; }

 private:
  LCommander* commander_;
  PreferencePane* current_ = nullptr;
  int currentNumber_ = -1;
  Prefs& edited_;
  std::unique_ptr<Prefs> clone_;
  std::vector<std::unique_ptr<PreferencePane>> panes_;
  bool single_;
  bool global_ = false;
};
