// A one-column list of notes for windows that show notes in a list rather
// than on a map: each row holds one note (not owned) and is painted by a
// drawing policy (a NodeListDrawingPolicy unless another is set). Rows are
// chosen with the mouse and the keys, a double click and a Return are
// broadcast, a row can be dragged out as a note drag, a click held still
// shows a small menu (delete, go to the original), notes dragged from this
// program can be dropped on it, the chosen note can start a link and a row
// can end one. The list works for a
// view window, its viewer, which supplies the preferences, the editing rights
// and what drops and links do.
#pragma once

#include <cstdint>
#include <memory>

#include "foundation/seams/Recipient.h"
#include "framework/commanders/LBroadcaster.h"
#include "framework/commanders/LCommander.h"
#include "framework/tables/LTableView.h"
#include "model/notes/NodeVector.h"
#include "views/ViewCommands.h"

class DrawingPolicy;
class HypertextView;
class QImage;
class SMenu;
class LinkRecord;
class Node;
struct EventRecord;

class NodeList : public LTableView, public LCommander, public LBroadcaster, public Recipient {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Sndl");
  // The row menu where the viewer can edit, and where it cannot.
  static constexpr ResIDT kMenuID = 1108;
  static constexpr ResIDT kReadOnlyMenuID = 1107;
  static constexpr ResIDT kMenuTextTraits = 135;
  // Rows are this many times the map label size high.
  static constexpr double kRowScale = 1.6;

  NodeList(const SPaneInfo& info, LCommander* super);
  ~NodeList() override;

  // Owned; replaces (and deletes) the one before.
  virtual void SetPolicy(DrawingPolicy* policy);
  DrawingPolicy* GetPolicy() const { return policy_.get(); }
  virtual void SetViewer(HypertextView* viewer) { viewer_ = viewer; }
  // What a double click and a Return (or a click's new choice) broadcast,
  // with the list as parameter; 0 for nothing.
  void SetDoubleClickMessage(MessageT message) { doubleClickMessage_ = message; }
  void SetSelectionMessage(MessageT message) { selectionMessage_ = message; }

  // Rows.
  virtual void Set(const NodeVector& notes);
  virtual void Clear();
  virtual void SetNode(const STableCell& cell, Node* note);
  // None for no cell.
  virtual Node* GetNode(const STableCell& cell) const;
  virtual bool Find(STableCell& cell, const Node* note) const;
  virtual bool Has(const Node* note) const;
  virtual std::uint32_t GetCount() const { return CountRows() * CountCols(); }

  // Choosing.
  virtual Node* ChosenNode() const;
  virtual bool Select(const Node* note);
  virtual void SelectFirst();
  virtual void GetSelectedCells(NodeVector& notes) const;
  // Moves the choice by n rows, within the list, and selects its note in the
  // document (or clears the document's selection).
  virtual void MoveSelection(int rows);
  virtual void MouseWheel(int delta) { MoveSelection(delta / 10); }
  bool HandleKeyPress(const EventRecord& event) override;
  bool ObeyCommand(CommandT command, void* parameter) override;

  // Links: the chosen note starts one; a row under the point ends one.
  virtual void TrackLinkTool();
  virtual bool MakeLink(SPoint globalPoint, LinkRecord& record);

  // Drops of notes dragged from this program.
  virtual void AcceptDrags(bool accept) { acceptsDrags_ = accept; }
  virtual void AllowDrags(bool allow) { allowsDrags_ = allow; }
  bool AllowsDrags() const { return allowsDrags_; }
  bool IsAcceptable(NativeDrag* drag) override;
  bool Accept(NativeDrag* drag, std::uint32_t dragAttributes, const SRect& itemBounds) override;

  // The row menu for the chosen note; null when its menu is missing.
  virtual std::unique_ptr<SMenu> BuildMenu();
  // Pops the row menu up at the local point (at once, or only while the
  // button is still down) and obeys the chosen command.
  virtual void DoMenu(const SPoint& where, bool immediate);

  virtual void DrawNode(Node* note, const SRect& rect, bool selected);
  // The note drawn unselected into an image of the rectangle's size, for
  // dragging; null when none can be made.
  virtual std::unique_ptr<QImage> MakeDragImage(Node* note, const SRect& rect);
  void AdaptToNewSurroundings() override;

 protected:
  void DrawSelf() override;
  void DrawCell(const STableCell& cell, const SRect& localRect) override;
  bool ClickSelect(const STableCell& cell, const SMouseDownEvent& event) override;
  void ClickCell(const STableCell& cell, const SMouseDownEvent& event) override;
  void ResizeFrameBy(std::int32_t dWidth, std::int32_t dHeight, bool refresh) override;

 private:
  // The note a drag carries; none without a viewer.
  Node* DraggedNote(NativeDrag* drag) const;
  std::int32_t PageRows() const;
  // Registers the row menus where the application has none.
  static void RegisterMenus();
  // Drags the row's note out of the list.
  void DragRow(const STableCell& cell, const SMouseDownEvent& event);

  HypertextView* viewer_ = nullptr;
  std::unique_ptr<DrawingPolicy> policy_;
  MessageT doubleClickMessage_ = msg_Nothing;
  MessageT selectionMessage_ = msg_Nothing;
  bool acceptsDrags_ = false;
  bool allowsDrags_ = true;
};
