// The view window that holds one map pane and a status line: the base of the
// map window and of the chart, outline, treemap, Iris and timeline windows.
// It owns no map logic: it gives the pane its viewer, policies and editor,
// forwards the view operations to it, performs the map commands (moves among
// siblings, expansion, the badge, fill and border-colour menus), runs
// typeahead, creates notes where the user asks and shows a status line.
//
// A window class derived from it builds its window with BuildMapWindow (the
// pane by class ID) and finds the panes by their IDs in FinishCreateSelf.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/panes/PaneTypes.h"
#include "mapwindow/MapWindowMessages.h"
#include "views/HypertextView.h"

class LView;
class MapPane;
class StatusText;

class MapView : public HypertextView {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Smap");
  // The plain map window of the earlier product's documents.
  static constexpr ResIDT kMapWindow = 5208;
  static constexpr PaneIDT mapPaneID = 5000;
  static constexpr PaneIDT statusPaneID = 2100;
  static constexpr PaneIDT upButtonID = 6;
  static constexpr PaneIDT scaleButtonID = 7;
  static constexpr PaneIDT secondButtonID = 8;
  // The height of the status strip at the window's foot.
  static constexpr std::int32_t kStatusHeight = 20;

  // The classes of the plain map window (the window, its status line, the
  // plain map pane), its window and its maker ("MapView").
  static void Register();
  // The plain map window on the parent (the root for none); 'nilP' when the
  // window cannot be made.
  static HypertextView* CreateMap(Hypertext* model, Node* parent, LCommander* super);
  // What the second button at the foot offers: nothing yet, or the map's
  // clean-up arrangements, whose item numbers are those of msg_Cleanup.
  enum class SecondButton { kPlain, kCleanup };
  // The panes every map window has: the up, scale and second buttons and the
  // status line along the foot, the map pane of that class (in a scroller)
  // above them, and the hidden in-place name editor.
  static void BuildMapWindow(LView& window, LCommander* commander, ClassIDT paneClass,
                             SecondButton second = SecondButton::kPlain);
  // The scale pop-up's items, one for each of the map's scale settings.
  static std::vector<std::string> ZoomChoices();

  MapView(const SWindowInfo& info, LCommander* superCommander);
  ~MapView() override;

  // The panes.
  ViewMapPane* GetMapPane() const override;
  MapPane* Pane() const { return pane_; }

  // The map on one sheet at half size, through the print dialog.
  void Print() override;
  bool CanPrint() const override { return pane_ != nullptr; }
  StatusText* Status() const { return status_; }
  LControl* GetScaleButton() const override { return scaleButton_; }
  LControl* GetUpButton() const { return upButton_; }

  // Policies: the map's, handed to the pane.
  std::unique_ptr<CommandPolicy> CreateCommandPolicy() override;
  std::unique_ptr<MapPolicy> CreateMapPolicy() override;
  void SetDrawingPolicy(DrawingPolicy* policy) override;
  void SetLayoutPolicy(LayoutPolicy* policy) override;
  void SetLinkPolicy(LinkPolicy* policy) override;
  void SetPreferencesSelf() override;
  void AddMenus() override;
  bool HasColorMenu() const override { return true; }

  // Forwarded to the pane.
  void ValidateMe() override;
  void LayoutIfNeeded() override;
  bool IsInView(const Node* note) const override;
  void DoRedraw(const Node* note) override;
  void SetExpansionState(const std::string& state) override;
  void CancelEditRequest() override;
  void CloseEditor() override;
  void CancelEditor() override;
  void ScrollTo(Node* note) override;
  void NewlyCreated(Node* note) override;
  // Closes the name editor first: what is drawn next must not sit under it.
  void PrepareToUpdate() override;
  // Rules end their passes from idle time while a person may be typing a
  // name: the map redraws and leaves the name editor open, so no key is lost.
  void UpdateAfterRules(const Node* note) override;
  SRect ImageBoundsForPicture() const override;
  void DrawIn(DC* dc, double scale) override;
  std::unique_ptr<Picture> MapPicture() const override;
  double StandardScale() const;
  virtual Node* CreateNodeChooseParent(Node* parent, double x, double y) { return parent; }

  // Change notices.
  // A map whose policy lays children out apart lays out again only what the
  // notices reach (MapRelayout); the others lay out whole as before.
  bool IsLayoutNeeded(const Node* note, ChangeMask mask) override;
  // Such a map draws nothing again for a notice that changes nothing it shows.
  bool IsUpdateNeeded(const Node* note, ChangeMask mask) override;
  void RefreshLayoutFor(const Node* note, const std::vector<Notice>& notices) override;

  // Going to notes and the viewed note.
  bool CanGoTo(Node* note, long anchor) const override;
  void DoGoTo(Node* note, long anchor) override;
  void MapDoGoTo(Node* note, long anchor) override;
  void SetParent(Node* note) override;
  void EnableUpButton() override;
  void ExpandViewSelf(Node* note) override;
  void DoSelect(Node* note, bool extend) override;
  std::string WindowTitle() const override;

  // Commands and messages.
  bool ObeyCommand(CommandT command, void* ioParam) override;
  void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, std::uint16_t& mark,
                         std::string& name) override;
  void ListenToMessage(MessageT message, void* ioParam) override;
  virtual bool CanExpand() const;
  virtual void ExpandNodes(bool all, bool deep);
  // Posts the move of the selected note among its siblings (up, down, to
  // the top, to the bottom); an adornment moves among the adornments only.
  virtual void MoveAmongSiblings(CommandT command);
  virtual void SelectAll();
  // After a name change: grows the note by the preference "ExpandMode".
  void Renamed(Node* note) override;

  // Typeahead and keys.
  void ShowTypeahead() override;
  void DoTypeahead() override;
  virtual void HandleBackspace();

  // The status line; nothing without one.
  void Tell(const std::string& text) override;
  void Tell(const Node* note) override;

  // The font panel's choice for the selected notes' names (not undoable).
  void FontPanelSelection(FontPanelData* choice) override;

  // The wheel scrolls the pane's image, pinned to its bounds.
  void MouseWheel(long delta) override;
  void MouseWheelShift(long delta) override;
  void MouseWheelHorizontal(long delta) override;
  void MouseWheelHorizontalShift(long delta) override;

  // Links dragged from and to the map.
  Node* NodeForToolAction() const override;
  void TrackLinkTool() override;
  bool TrackingLink(SPoint where, const LinkRecord& record) override;
  void MakeLink(SPoint where, LinkRecord& record) override;

  // Creating notes where the user asks.
  Node* CreateNode(Node* parent, double x, double y) override;
  Node* CreateNode(Node* parent, Node* after) override;
  void CreateSiblingFor(Node* note) override;
  void CreateSiblingFor(Node* note, const std::string& name) override;
  void CreateChildFor(Node* note) override;

  int PageHeight() const override { return 0; }
  bool DrawingShadow() const { return !IsPrinting(); }

 protected:
  void FinishCreateSelf() override;
  // Opens the name editor on the note just made (when it is selected).
  void EditNewNote(Node* note);

 private:
  // The selected note, when it is in view.
  Node* SelectedInView() const;
  void ScrollPinned(long dh, long dv);
  // A global point in the pane's local coordinates.
  SPoint LocalOf(SPoint global) const;
  // The pane's layout policy lays the viewed note's children out apart.
  bool LaysOutChildrenApart() const;

  MapPane* pane_ = nullptr;
  StatusText* status_ = nullptr;
  LControl* upButton_ = nullptr;
  LControl* scaleButton_ = nullptr;
  LPane* secondButton_ = nullptr;
};
