// The table of a note's key attributes, above the text of the note text
// window: one row per key attribute, the attribute's name on the left and
// its value on the right, edited in place by one InPlaceValueEditor per row.
// A finished edit becomes one undoable ChangeAttributeAction. The table also
// takes drops: an attribute dropped on it joins the note's "KeyAttributes"
// (or moves within them), a name dragged out of it far below leaves them,
// and text or a URL dropped on a value cell becomes that value.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/seams/Recipient.h"
#include "framework/commanders/LBroadcaster.h"
#include "framework/commanders/LCommander.h"
#include "framework/commanders/LListener.h"
#include "framework/tables/LTableView.h"
#include "textwindow/TextWindowMessages.h"

class Attribute;
class HypertextView;
class InPlaceValueEditor;
class Node;
class QObject;
struct DragReference;

class AttributeListTable : public LTableView,
                           public Recipient,
                           public LBroadcaster,
                           public LListener,
                           public LCommander {
 public:
  using Recipient::Accept;
  using Recipient::IsAcceptable;
  static constexpr ClassIDT class_ID = MakeFourCharCode("Atb2");
  static constexpr std::int32_t kNameColumnWidth = 165;
  static constexpr std::int32_t kRowHeight = 18;
  static constexpr int kTextSize = 12;
  // A name dragged this far below the table leaves the key attributes.
  static constexpr std::int32_t kDragOutDistance = 20;

  // Registers the table, the value editor and their panes.
  static void Register();

  AttributeListTable(const SPaneInfo& info, const SViewInfo& viewInfo, LCommander* super);
  ~AttributeListTable() override;

  virtual void SetViewer(HypertextView* viewer) { viewer_ = viewer; }
  virtual void SetDoubleClickMsg(MessageT message) { doubleClickMessage_ = message; }
  virtual void SetClickMsg(MessageT message) { clickMessage_ = message; }
  virtual void SetTextTraitsID(ResIDT id) { textTraitsID_ = id; }
  virtual std::int32_t CellHeight() const { return kRowHeight; }
  virtual std::int32_t ColumnWidth() const { return kNameColumnWidth; }
  virtual int TextSize() const { return kTextSize; }
  Node* GetNode() const { return note_; }

  // Rebuilds the rows for the note and the names; answers the number of rows.
  virtual std::uint32_t LayoutTable(Node* note, const std::vector<std::string>& names);
  // Reloads every row whose editor is not being edited.
  virtual void UpdateTable(Node* note);
  virtual void Set(std::uint32_t row, Node* note, const Attribute* attribute);
  virtual void ForNode(Node* note) { note_ = note; }
  // The name, or the value being edited, of the cell.
  virtual std::string Get(const STableCell& cell) const;
  virtual void SetTableWidths();
  void AdaptToNewSurroundings() override;
  void ListenToMessage(MessageT message, void* ioParam) override;
  virtual void SelectFirstCell();
  bool HandleKeyPress(const EventRecord& event) override;
  virtual void GoToNextRow();

  virtual const Attribute* GetAttribute(std::uint32_t row) const;
  // Null for a hidden attribute.
  virtual const Attribute* GetAttribute(const STableCell& cell) const;
  virtual bool HasActivePane() const;
  virtual InPlaceValueEditor* GetEditPane(const STableCell& cell) const;
  virtual InPlaceValueEditor* MakeEditPane(const STableCell& cell);
  virtual void DeleteEditPanes();
  virtual InPlaceValueEditor* GetValueEditorFor(const Attribute* attribute) const;

  void InsertRows(std::uint32_t count, std::uint32_t afterRow) override;
  void RemoveRows(std::uint32_t count, std::uint32_t fromRow) override;
  void SelectCell(const STableCell& cell) override;

  // Drops.
  virtual bool ItemIsAcceptable(const DragReference& drag, std::uint32_t item);
  virtual bool ReceiveDragItem(const DragReference& drag, std::uint32_t item, const SRect& bounds);
  // The cell under the local point, rows clamped to the table's.
  virtual STableCell GetDragCell(SPoint local) const;
  // Feedback while a drag is over the local point: before or after the cell.
  virtual void InsideDropArea(SPoint local);
  virtual void DrawInsertionPoint(const STableCell& cell, bool after);
  virtual void HiliteDropArea();
  virtual void UnhiliteDropArea();
  // Whether a dragged key attribute's name is far enough below to leave.
  virtual bool DraggingOutOfTable(const std::string& name, SPoint local) const;
  bool IsAcceptable(AttributeTableDrag* drag) override;
  bool IsAcceptable(AttributeDrag* drag) override { return true; }
  bool IsAcceptable(TextDrag* drag) override { return true; }
  bool IsAcceptable(URLDrag* drag) override;
  bool Accept(AttributeTableDrag* drag, std::uint32_t attributes, const SRect& bounds) override;
  bool Accept(AttributeDrag* drag, std::uint32_t attributes, const SRect& bounds) override;
  bool Accept(TextDrag* drag, std::uint32_t attributes, const SRect& bounds) override;
  bool Accept(URLDrag* drag, std::uint32_t attributes, const SRect& bounds) override;
  // Adds the name to the note's key attributes at the drop place, or moves it there.
  virtual bool DoAccept(const std::string& name);
  // Takes the name out of the note's key attributes.
  virtual void DoDelete(const std::string& name);
  virtual bool Has(const std::string& name) const;
  std::uint32_t DropRow() const { return dropRow_; }
  bool DropAfter() const { return dropAfter_; }

 protected:
  void FinishCreateSelf() override;
  void DrawSelf() override;
  void DrawCell(const STableCell& cell, const SRect& localRect) override;
  bool ClickSelect(const STableCell& cell, const SMouseDownEvent& event) override;
  void ClickCell(const STableCell& cell, const SMouseDownEvent& event) override;

 private:
  void Commit(InPlaceValueEditor* editor);
  // The attribute of the value cell under the last drop feedback; null when
  // the drop is elsewhere.
  const Attribute* DropCell() const;
  // Sets the dropped text as the drop cell's value, directly.
  bool DropValue(const std::string& value);
  SPoint LocalOfGlobal(SPoint global) const;

  HypertextView* viewer_ = nullptr;
  Node* note_ = nullptr;
  MessageT doubleClickMessage_ = msg_Nothing;
  MessageT clickMessage_ = msg_Nothing;
  ResIDT textTraitsID_ = 0;
  std::uint32_t dropRow_ = 0;
  std::uint32_t dropCol_ = 0;
  bool dropAfter_ = false;
  bool hilited_ = false;
  std::vector<InPlaceValueEditor*> editors_;
  std::unique_ptr<QObject> dropFilter_;
};
