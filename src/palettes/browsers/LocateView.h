// The Locate window (view kind 13, window 226): every note of the document
// but the root and the aliases, alphabetically with letter case ignored.
// Typing the start of a name chooses the note it leads to; the chosen row and
// the note selected in the document follow each other; Return opens the
// chosen note's text. Notes are deleted, duplicated, cut, copied and pasted
// from the window, links are dragged from the chosen row and end on a row.
#pragma once

#include <string>

#include "model/notes/NodeVector.h"
#include "palettes/PaletteMessages.h"
#include "views/HypertextView.h"

class NodeList;

class LocateView : public HypertextView {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Sloc");
  static constexpr ResIDT kWindow = 226;
  static constexpr int kKind = 13;
  static constexpr PaneIDT kList = 20;
  static constexpr PaneIDT kTypeahead = 2000;

  // Registers the window class, the window and its maker ("LocateView").
  static void Register();
  // The window, shown, with the note chosen; 'nilP' when it cannot be made.
  static LocateView* CreateLocateView(Hypertext* document, Node* note, LCommander* commander);

  LocateView(const SWindowInfo& info, LCommander* superCommander);

  virtual void MoveSelection(int delta);
  virtual void DeleteChosenNode();
  // Chooses the note the typed start of a name leads to.
  virtual void Find(const std::string& prefix);
  // Lists the notes again and chooses the note selected in the document.
  virtual void Set();
  virtual Node* ChosenNode() const;
  virtual void SelectNode(Node* note);
  // Opens the chosen note's text.
  virtual void Locate();
  const NodeVector& Notes() const { return notes_; }

  void HandleBackspace() override { DeleteChosenNode(); }
  void Tell(const std::string& text) override;
  void ShowTypeahead() override;
  void DoTypeahead() override;
  bool ObeyCommand(CommandT command, void* ioParam) override;
  void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, std::uint16_t& mark,
                         std::string& name) override;
  void ListenToMessage(MessageT message, void* ioParam) override;
  bool HandleKeyPress(const EventRecord& event) override;
  void DoGoTo(Node* note, long anchor) override;
  bool IsUpdateNeeded(const Node* note, ChangeMask mask) override;
  bool IsLayoutNeeded(const Node* note, ChangeMask mask) override { return false; }
  void Update(const Node* note) override;
  bool IsInView(const Node* note) const override { return true; }
  bool TrackingLink(SPoint where, const LinkRecord& record) override;
  void MakeLink(SPoint where, LinkRecord& record) override;
  void TrackLinkTool() override;
  std::string WindowTitle() const override { return "Locate"; }
  void MouseWheel(long delta) override;
  bool HasColorMenu() const override { return true; }
  void DoRedraw(const Node* note) override;

 protected:
  void FinishCreateSelf() override;

 private:
  // The row of the note under the global point; null when none.
  Node* NoteAt(SPoint where) const;

  NodeList* list_ = nullptr;
  NodeVector notes_;
  // Set while the window itself moves the selection between list and
  // document, so that the echo of that move is not taken for the user's.
  bool busy_ = false;
};
