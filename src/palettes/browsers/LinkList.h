// The list of the Links window: one row per link, each row's cell holding the
// link (not owned). The arrow, Home, End and page keys move the one selected
// row; a click held still on a row offers the row menu, one that moves drags
// the row's link out; a double click and each change of the selected row are
// told to the listeners. A link dragged from such a list and let go over a
// row moves that link's priority before or after the row's link, as one
// undoable edit, with a mark showing where while the drag passes over.
// `LinkList` draws the rows of documents of the earlier product, `CLinkList`
// those of the program's own documents.
#pragma once

#include <memory>

#include "foundation/seams/Recipient.h"
#include "framework/commanders/LBroadcaster.h"
#include "framework/commanders/LCommander.h"
#include "framework/tables/LTableView.h"
#include "palettes/PaletteMessages.h"

class HypertextView;
class Link;
class SMenu;
struct DragReference;

class LinkList : public LTableView, public LCommander, public LBroadcaster, public Recipient {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Slcl");
  static constexpr ResIDT kMenuID = 1101;
  static constexpr ResIDT kMenuTextTraits = 135;
  // Where the insertion mark stands during a drag.
  enum class DropHalf { kNone = 0, kUpper = 1, kLower = 2 };

  LinkList(const SPaneInfo& info, LCommander* super);
  ~LinkList() override;

  // The window whose document decides whether the list may be edited.
  virtual void SetViewer(HypertextView* viewer) { viewer_ = viewer; }
  virtual void AppendLink(Link* link);
  // Null for no cell.
  virtual Link* GetLink(const STableCell& cell) const;
  virtual Link* SelectedLink() const;
  // Selects the row of the link; false when it is not listed.
  virtual bool SelectLink(const Link* link);
  // The first selected row plus delta, kept within the rows.
  virtual void MoveSelection(int delta);
  bool HandleKeyPress(const EventRecord& event) override;

  bool IsAcceptable(LinkDrag* drag) override;
  // Moves the dragged link before or after the link of the row under the
  // point of the item's bounds (the list's local coordinates).
  bool Accept(LinkDrag* drag, std::uint32_t dragAttributes, const SRect& itemBounds) override;

  // The row menu; null when its resource is missing.
  virtual std::unique_ptr<SMenu> BuildMenu();
  virtual void DoMenu(const SPoint& where, bool immediate);

  // A drag passing over the local point: the insertion mark follows it.
  virtual void InsideDropArea(SPoint local);
  virtual void LeaveDropArea();
  std::uint32_t DropRow() const { return dropRow_; }
  DropHalf DropSide() const { return dropHalf_; }

 protected:
  void DrawSelf() override;
  void DrawCell(const STableCell& cell, const SRect& localRect) override;
  // The texts of one row, in their columns.
  virtual void DrawRow(Link* link, const SRect& row);
  bool ClickSelect(const STableCell& cell, const SMouseDownEvent& event) override;
  void ClickCell(const STableCell& cell, const SMouseDownEvent& event) override;
  void SelectionChanged() override;
  void ResizeFrameBy(std::int32_t dWidth, std::int32_t dHeight, bool refresh) override;
  bool CanEdit() const;

 private:
  // The row (from 1, within the rows) and half under the local point; row 0
  // in an empty list.
  void RowAt(SPoint local, std::uint32_t& row, DropHalf& half) const;
  std::int32_t PageRows() const;
  void DrawInsertionPoint();
  static void RegisterMenu();

  HypertextView* viewer_ = nullptr;
  std::uint32_t dropRow_ = 0;
  DropHalf dropHalf_ = DropHalf::kNone;
};

class CLinkList : public LinkList {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Clcl");

  using LinkList::LinkList;

 protected:
  void DrawRow(Link* link, const SRect& row) override;
};
