// The outline window (view kind 3): the viewed note's descendants as indented
// rows with expand triangles, optional check boxes and optional attribute
// columns under a column header, over one map pane with the outline's
// layout, drawing and key policies. "OutlView" shows the plain outline,
// "TovraOutlineView" the program's own rows.
#pragma once

#include <string>

#include "otherviews/HMapView.h"

class ColumnHeader;

class OutlView : public HMapView {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Sotl");
  static constexpr ResIDT kOutlineWindow = 214;
  static constexpr PaneIDT headerPaneID = 3000;
  static constexpr PaneIDT columnsControlID = 3001;
  static constexpr std::int32_t kHeaderHeight = 20;

  // The window and header classes, the window and its makers.
  static void Register();
  // The outline of the note; 'nilP' when the window cannot be made.
  static OutlView* CreateOutline(Hypertext* model, Node* note, LCommander* commander, bool show);
  // Replaces the plain policies by the program's own.
  static void UseProductPolicies(OutlView& view);

  OutlView(const SWindowInfo& info, LCommander* superCommander);

  bool ObeyCommand(CommandT command, void* ioParam) override;
  void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, std::uint16_t& mark,
                         std::string& name) override;
  // The window zooms only vertically, for its new bounds too.
  void DoSetBounds(const SRect& globalBounds) override;
  void ListenToMessage(MessageT message, void* ioParam) override;
  void TextWindowForNewNote(Node* note) override;
  // The row above the deleted ones becomes the selection.
  void AttemptToDelete() override;
  using HMapView::AttemptToDelete;
  bool IsLayoutNeeded(const Node* note, ChangeMask mask) override;
  // Not in a container sorted by name.
  bool InPlaceEditing(const Node* note) const override;
  bool HasCheckbox() const override { return checkboxes_; }
  void UseCheckbox(bool on) override { checkboxes_ = on; }
  // Empty while the columns are hidden.
  std::string ColumnString() const override;
  // Columns from the string; the empty string hides them.
  void Columns(const std::string& text) override;
  void ShowColumns(bool on) override;
  // The header over the rows while columns show; the rows fill the window
  // otherwise.
  void AdjustPanePositions() override;
  // Shows the viewed note's parent with the selected note in it.
  void ExpandView() override;
  void ScrollColumnHeaderBy(long pixels) override;
  bool AllowSeparators() const override { return true; }
  // Expands the note's ancestors below the viewed note and selects it.
  void ExpandViewSelf(Node* note) override;
  std::string WindowTitle() const override;
  void OpenOutline(Node* note) override;
  // The column control: 1 hides the columns, 3 adds one after the last.
  virtual void AdjustColumns(int value);

 protected:
  void FinishCreateSelf() override;

 private:
  bool checkboxes_ = false;
  ColumnHeader* header_ = nullptr;
  bool columnsShown_ = false;
};
