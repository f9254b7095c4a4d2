// The Explorer (view kind 203, window 248): a note text window with a pane of
// notes beside the text. The left part shows the notes as an outline, a chart
// or a map (a pop-up switches); the right part is the note text window's
// title, key attributes and text for the note chosen on the left. A splitter
// bar between them is dragged to share the width. The window's title is the
// shown note's name.
//
// ExplorerPane is the left part's map pane: it keeps the note it shows
// itself, since the window's own viewed note is the one whose text it shows.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "otherviews/OtherViewMessages.h"
#include "textwindow/TovraTextSpace.h"
#include "views/map/MapPane.h"

class LPopupButton;
class PaneSizer;

class ExplorerPane : public MapPane {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Expp");

  // The commander is the pane's own virtual base, which only this most
  // derived class gives its super-commander: an inherited constructor left
  // the pane's commands and their status reaching no window.
  ExplorerPane(const SPaneInfo& info, const SViewInfo& viewInfo, LCommander* superCommander);

  // The note whose children (or, in the outline and chart, whose tree) the
  // pane shows; laid out anew.
  void ShowParent(Node* note);
  Node* GetParent() const override { return parent_; }
  bool HandleKeyPress(const EventRecord& event) override;
  // Tells the window when the keyboard comes and goes, as the map's pane does.
  void BeTarget() override;
  void DontBeTarget() override;

 private:
  Node* parent_ = nullptr;
};

class Explorer : public TovraTextSpace {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Cexp");
  static constexpr ResIDT kWindow = 248;
  static constexpr int kKind = 203;
  static constexpr PaneIDT kLeftPart = 3000;
  static constexpr PaneIDT kMapPane = 3001;
  static constexpr PaneIDT kRightPart = 4000;
  static constexpr PaneIDT kSizer = 3999;
  static constexpr PaneIDT kUpButton = 6;
  static constexpr PaneIDT kScaleButton = 7;
  static constexpr PaneIDT kFormPopup = 8;
  // The forms of the left part, as the pop-up's items number them.
  enum Form { kOutlineForm = 1, kMapForm = 2, kChartForm = 3 };
  // The split keeps this much room on either side once laid out.
  static constexpr std::int32_t kLeastLeft = 200;
  static constexpr std::int32_t kLeastRight = 150;
  static constexpr const char* kUntitled = "Explorer View";

  // Registers the window classes, the window and its maker ("Explorer").
  static void Register();
  // The Explorer on the note, in outline form; 'nilP' for no note or when
  // the window cannot be made.
  static Explorer* Create(Hypertext* model, Node* note, LCommander* super, bool show);

  Explorer(const SWindowInfo& info, LCommander* super);
  ~Explorer() override;

  // The left part's forms.
  virtual void BeOutline();
  virtual void BeChart();
  virtual void BeMap();
  virtual void ChooseForm(int form);
  int GetForm() const { return form_; }
  // Moves the split to x: the left part takes the width, the right the rest.
  virtual void SetPaneSplit(std::int32_t x);
  ExplorerPane* Pane() const { return pane_; }
  PaneSizer* Sizer() const { return sizer_; }
  // The current note is dropped once the document no longer holds it.
  virtual void CheckCurrent();
  virtual void SelectMapPane();
  // The note whose text shows; none while the text part is empty.
  Node* Current() const override;

  // HypertextView and the note text window.
  void DoGoTo(Node* note, long position) override;
  bool CanGoTo(Node* note, long position) const override { return true; }
  // The Explorer goes from note to note as its left part chooses them.
  bool KeepsItsNote(const Node* note) const override { return false; }
  void DoSelect(Node* note, bool extend) override;
  bool IsLayoutNeeded(const Node* note, ChangeMask mask) override;
  bool IsUpdateNeeded(const Node* note, ChangeMask mask) override;
  bool IsInView(const Node* note) const override;
  void DoRedraw(const Node* note) override;
  bool IgnoringChanges() override;
  void AdjustPanePositions() override;
  void DoSetBounds(const SRect& globalBounds) override;
  ViewMapPane* GetMapPane() const override;
  bool MapIsActive() const override;
  void SelectTextPane() override;
  void DoSwitchPanes() override;
  long GetSplitPosition() const override;
  void SetSplitPosition(long position) override { SetPaneSplit(std::int32_t(position)); }
  std::unique_ptr<CommandPolicy> CreateCommandPolicy() override;
  std::unique_ptr<MapPolicy> CreateMapPolicy() override;
  Node* NodeForToolAction() const override;
  // While the left part has the keyboard, the link tool drags a link from the
  // note chosen there; in the text part, from the selected text or else from
  // the shown note. A link dragged over the left part ends on the note under
  // the pointer, elsewhere as in the note text window.
  using TovraTextSpace::TrackLinkTool;
  void TrackLinkTool() override;
  bool TrackingLink(SPoint where, const LinkRecord& record) override;
  void MakeLink(SPoint where, LinkRecord& record) override;
  bool HandleKeyPress(const EventRecord& event) override;
  void ListenToMessage(MessageT message, void* ioParam) override;
  bool ObeyCommand(CommandT command, void* ioParam) override;
  void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, std::uint16_t& mark,
                         std::string& name) override;
  void MouseWheel(long delta) override;
  void MouseWheelShift(long delta) override;
  void MouseWheelHorizontal(long delta) override;
  void MouseWheelHorizontalShift(long delta) override;
  LControl* GetScaleButton() const override;
  std::string WindowTitle() const override;
  bool HasColorMenu() const override { return true; }
  virtual void EnableUpButton();

 protected:
  void FinishCreateSelf() override;
  // The note's own window may have opened or closed meanwhile.
  void ActivateSelf() override;

 private:
  // The pane's policies for a form, and the window's map policy.
  void UseForm(int form);
  // The text part shows no note.
  void ShowNoNote();
  // Goes up from the current note.
  void GoUp();
  void MoveAmongSiblings(bool up);
  void ExpandSelected(bool expand, bool all);
  bool CanExpandSelected() const;
  // Whether the global point lies over the left part's pane, and where there.
  bool InMapPane(SPoint where) const;
  SPoint MapLocal(SPoint where) const;
  // The text pane takes no typing while another text window shows the note.
  void EnableTextPane();

  ExplorerPane* pane_ = nullptr;
  PaneSizer* sizer_ = nullptr;
  LView* left_ = nullptr;
  LView* right_ = nullptr;
  LPopupButton* formPopup_ = nullptr;
  int form_ = kOutlineForm;
  bool laidOut_ = false;
};
