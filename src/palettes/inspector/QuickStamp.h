// Quick Stamp (view kind 201, window 244): a palette that sets one attribute
// to one typed value on every selected note of its document, as one undoable
// edit, or takes the notes' own value of it away. Every Quick Stamp of the
// program starts on the category and attribute last chosen in any of them.
#pragma once

#include <memory>
#include <string>

#include "palettes/HypertextViewPalette.h"
#include "palettes/inspector/QuickStampControls.h"

class QuickStamp : public HypertextViewPalette {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Tqsp");
  static constexpr ResIDT kWindow = 244;
  static constexpr int kKind = 201;
  // Which notes are selected.
  static constexpr PaneIDT kInfo = 100;
  // Shown only while a stamp is being applied.
  static constexpr PaneIDT kStamping = 50;

  // Registers the window and its maker ("QuickStamp").
  static void Register();
  // The palette of the document, shown; 'nilP' when its window cannot be made.
  static QuickStamp* Create(Hypertext* document, LCommander* commander);

  QuickStamp(const SWindowInfo& info, LCommander* superCommander);

  // Fills the pop-ups and panes from the document and its selection.
  virtual void Set();
  // Empty with no selection, the note's name with one, else the count.
  virtual void SetInfoPane();
  QuickStampControls& Controls() { return *controls_; }
  // Stamps the value, the stamping indicator shown meanwhile.
  virtual void Apply();

  std::string WindowTitle() const override { return "Quick Stamp"; }
  void ListenToMessage(MessageT message, void* ioParam) override;
  // Return applies the stamp.
  bool HandleKeyPress(const EventRecord& event) override;
  bool IsLayoutNeeded(const Node* note, ChangeMask mask) override { return false; }
  void Update(const Node* note) override;
  void UpdateAfterRules(const Node* note) override {}

 protected:
  void FinishCreateSelf() override;

 private:
  std::unique_ptr<QuickStampControls> controls_;
};
