// A text pane that checks the spelling of its whole text and underlines the
// words the checker flags, offers guesses, Ignore and Learn for the flagged
// word at the selection, and re-checks as the user types without re-reading a
// long text on every key (a pending check then runs in idle time). The note
// text pane and the in-place name editor derive from it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/content/TextSpan.h"
#include "views/text/SpellCheckTiming.h"
#include "views/text/Spellable.h"
#include "views/text/SpellingRuns.h"
#include "views/text/WTextView.h"

class CSpellCheckIgnoreList;
class TextMenu;

class CSpellCheckingWaste : public WTextView, public Spellable {
 public:
  CSpellCheckingWaste(const SPaneInfo& info, const SViewInfo& viewInfo, const STextViewInfo& textInfo,
                      LCommander* superCommander);
  ~CSpellCheckingWaste() override;

  // Checking as the user types; off at first. Switching it on checks at once,
  // switching it off takes the marks away.
  void SetCheckAsYouType(bool on);
  virtual void ToggleSpellCheckLive();
  virtual bool CheckingSpelling() const { return checkAsYouType_; }
  // Where ignored and learned words go (not owned; null: nowhere, and Ignore
  // and Learn do nothing).
  void SetIgnoreList(CSpellCheckIgnoreList* list);
  CSpellCheckIgnoreList* GetIgnoreList() const { return ignoreList_; }

  // Checks the whole text now and marks the flagged words.
  void DoSpellCheck();
  // Runs the check the typing left pending, unless an input method is composing.
  void CheckSpellingIfNeeded();
  const SpellingRuns& GetSpellingRuns() const { return runs_; }
  // Whether a flagged word holds the offset.
  bool GetIsMisspelled(std::int32_t offset) const;
  // The flagged word that holds the selection start (UTF-8); empty when none.
  std::string GetMisspelledWordAroundSelection();
  virtual void DrawSpellingErrors();

  // Spellable.
  HypertextView* GetView() const override { return view_; }
  virtual void SetView(HypertextView* view) { view_ = view; }
  std::vector<std::string> CopyGuessesForWordAroundSelection() override;
  void ReplaceWordAroundSelection(const std::string& word) override;
  bool Do(CommandT command, void* parameter) override;

  virtual void DoIgnoreSpelling();
  virtual void DoLearnSpelling();

  virtual TextSpan GetSelectionSpan();
  virtual void SetSelectionSpan(const TextSpan& span);
  // The character offset under a point of the image.
  virtual std::int32_t TextOffset(SPoint point);
  // A contextual click outside the selection first puts the caret there.
  virtual void ContextualMenuInsertionPoint(const SMouseDownEvent& event);

  void ClickSelf(const SMouseDownEvent& event) override;
  void UserChangedText() override;
  void DoContextualMenu(const SMouseDownEvent& event) override;
  void DoContextualItem(LMenu* menu, int item) override;
  TextMenu* GetTextMenu() const { return textMenu_.get(); }

 protected:
  void FinishCreateSelf() override;
  virtual void SetInsertionPoint(const SMouseDownEvent& event);
  // The engine's click, then UpdateFontWindow; a press on the selection that
  // moves drags it instead.
  virtual void DoClick(const SMouseDownEvent& event);
  // Subclasses keep the font panel in step after a click.
  virtual void UpdateFontWindow() {}

 private:
  // The flagged word that holds the selection start, after any pending check;
  // null when none.
  const SpellingRuns::Run* RunAroundSelection();
  // Empties the run list and takes the marks away.
  void ClearSpelling();

  std::unique_ptr<TextMenu> textMenu_;
  bool checkAsYouType_ = false;
  SpellCheckTiming timing_;
  CSpellCheckIgnoreList* ignoreList_ = nullptr;
  SpellingRuns runs_;
  HypertextView* view_ = nullptr;
};
