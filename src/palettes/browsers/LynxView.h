// The Similar Notes palette (view kind 207, window 205): the ten notes whose
// words are most like those of one note, the palette's viewed note. The
// ranking runs in small steps from idle time (LynxThread), a few
// milliseconds at a time, so the program never waits for it; only the latest
// request fills the list. While the document still builds its word profiles
// the title says so and the ranking waits for them. A button offers to switch the palette to the note
// selected elsewhere; choosing rows selects their notes in the document and
// a double click opens a note's text.
#pragma once

#include <memory>
#include <string>

#include "model/notes/NodeVector.h"
#include "palettes/HypertextViewPalette.h"
#include "palettes/PaletteMessages.h"

class LynxThread;
class NodeList;
class ProfilesWait;

class LynxView : public HypertextViewPalette {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Lynx");
  static constexpr ResIDT kWindow = 205;
  static constexpr int kKind = 207;
  static constexpr PaneIDT kList = 2000;
  static constexpr PaneIDT kButton = 1;
  static constexpr const char* kTitle = "Similar Notes";
  static constexpr const char* kTitleFor = "Similar to: ";
  static constexpr const char* kButtonTitle = "View notes similar to: ";
  // How long one idle pass may rank, in milliseconds.
  static constexpr int kStepBudget = 4;

  // Registers the window class, the window and its maker ("LynxView").
  static void Register();
  // The palette on the note (none: an empty list), shown; 'nilP' when it
  // cannot be made.
  static LynxView* Create(Hypertext* document, Node* note, LCommander* commander);

  LynxView(const SWindowInfo& info, LCommander* superCommander);
  ~LynxView() override;

  // Starts ranking for the viewed note, dropping a ranking under way, once
  // the document's word profiles are built; without a viewed note, empties
  // the list.
  virtual void Set();
  // The ranking's result: the list shows it.
  virtual void DoSet(const NodeVector& notes);
  // The document's selection becomes the notes chosen in the list.
  virtual void ChangeSelection();
  virtual void KillThread();
  // The button offers the note selected in the document.
  virtual void SetButton();
  // The button offers the note; none disables it.
  virtual void SetButton(Node* note);
  bool Ranking() const { return thread_ != nullptr; }
  // Waiting for the document's word profiles before ranking.
  bool WaitingForProfiles() const { return wait_ != nullptr; }
  // The viewed note while the document still holds it.
  Node* ViewedNote() const;

  void SpendTime(const EventRecord& event) override;
  bool IsUpdateNeeded(const Node* note, ChangeMask mask) override;
  void Update(const Node* note) override { SetButton(); }
  // The palette keeps its note when the document redraws.
  void DoRedraw(const Node* note) override { SetButton(); }
  void ListenToMessage(MessageT message, void* ioParam) override;
  void MakeLink(SPoint where, LinkRecord& record) override;
  void TrackLinkTool() override;
  void MouseWheel(long delta) override;
  std::string WindowTitle() const override;

 protected:
  void FinishCreateSelf() override;
  void DrawSelf() override;

 private:
  void OpenChosen();
  void SwitchToButtonNote();

  NodeList* list_ = nullptr;
  std::unique_ptr<LynxThread> thread_;
  std::unique_ptr<ProfilesWait> wait_;
  Node* buttonNote_ = nullptr;
  // The note ranked against; the view itself stays on the root, as palettes do.
  Node* viewed_ = nullptr;
};
