// The Keywords window (view kind 14, window 234) of documents of the earlier
// product: for one note, every keyword of the document in one list and the
// note's own keywords in another. A double click on a keyword gives it to the
// note or takes it away; a name typed in the entry field makes a keyword (or
// gives the note the one of that name). The edits change the note directly.
#pragma once

#include <string>

#include "palettes/PaletteMessages.h"
#include "views/HypertextView.h"

class CAttributeList;

class KeywordView : public HypertextView {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Ckwv");
  static constexpr ResIDT kWindow = 234;
  static constexpr int kKind = 14;
  static constexpr PaneIDT kCaption = 1;
  static constexpr PaneIDT kAllList = 20;
  static constexpr PaneIDT kNoteList = 21;
  static constexpr PaneIDT kEntry = 100;
  static constexpr PaneIDT kCreate = 101;
  static constexpr const char* kTitle = "Keywords: ";

  // Registers the window class, the window and its maker ("KeywordView").
  static void Register();
  // The window on the note, shown; 'nilP' when it cannot be made.
  static KeywordView* CreateKeywordView(Hypertext* document, Node* note, LCommander* commander);

  KeywordView(const SWindowInfo& info, LCommander* superCommander);

  // Refills both lists from the document and the shown note; 'nilP' without one.
  virtual void BuildLists();
  virtual void DoAssignAttribute();
  virtual void AssignAttribute(Attribute* attribute);
  virtual void DoRemoveAttribute();
  // The entry field's text; 'asrt' without the field.
  virtual std::string GetNameEntry();
  // Gives the note the keyword of that name, defining it when there is none.
  virtual void CreateKeyword(const std::string& name);

  std::string WindowTitle() const override;
  void SetWindowTitle() override;
  void ListenToMessage(MessageT message, void* ioParam) override;
  bool HandleKeyPress(const EventRecord& event) override;
  // The root note and no note leave the window where it is.
  void DoGoTo(Node* note, long anchor) override;
  bool IsLayoutNeeded(const Node* note, ChangeMask mask) override;
  void Update(const Node* note) override;
  bool IsInView(const Node* note) const override;
  void DoRedraw(const Node* note) override { BuildLists(); }
  bool CanReceiveNode(LPane* pane, Node* note) const override { return false; }
  bool CanReceiveAttribute(LPane* pane, Attribute* attribute) const override { return CanEdit(); }
  void ReceiveDraggedAttribute(LPane* pane, Attribute* attribute, SPoint where) override;

 protected:
  void FinishCreateSelf() override;

 private:
  CAttributeList* allList_ = nullptr;
  CAttributeList* noteList_ = nullptr;
  // The list the user worked in last: the one Backspace takes keywords from.
  PaneIDT activeList_ = kAllList;
};
