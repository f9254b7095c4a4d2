// The list of attribute definitions in the attribute panels of the Attributes
// palette: one column, each row holding one definition of the document (never
// owned). Category rows are drawn shaded and cannot be chosen; the others are
// indented under them, in italics where the definition cannot be edited. Its
// selection changes are told to its listeners with its selection message (the
// pane's number unless set). A row dragged away carries its definition. While
// drops are on, it takes the definition of another document's attribute
// (defined here by one undoable edit) or, with a viewer, an attribute's name
// for the viewer to use.
#pragma once

#include <vector>

#include "foundation/seams/Recipient.h"
#include "framework/commanders/LBroadcaster.h"
#include "framework/tables/LTableView.h"

class Attribute;
class Hypertext;
class HypertextView;

class CAttributeList : public LTableView, public LBroadcaster, public Recipient {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Catl");
  // How far the names of definitions stand in from those of categories.
  static constexpr std::int32_t kIndent = 16;
  static constexpr std::int32_t kInset = 4;

  CAttributeList(const SPaneInfo& info, const SViewInfo& viewInfo = {});

  using Recipient::Accept;
  using Recipient::IsAcceptable;

  void ForHypertext(Hypertext* document) { document_ = document; }
  void AcceptDrags(bool accept) { acceptDrops_ = accept; }
  // The window that decides about dropped attribute names (not owned).
  void SetViewer(HypertextView* viewer) { viewer_ = viewer; }
  Hypertext* GetHypertext() const { return document_; }
  void SetSelectionMessage(MessageT message) { selectionMessage_ = message; }
  // Every name drawn plain and only kInset in, as a list of keywords shows them.
  void SetFlat(bool flat) { flat_ = flat; }
  // Broadcast with the list when a row is double-clicked; none when 0.
  void SetDoubleClickMessage(MessageT message) { doubleClickMessage_ = message; }

  // The cell holds the definition; 'asrt' for null.
  virtual void Set(const STableCell& cell, Attribute* attribute);
  // The cell holding the definition; false when none does.
  virtual bool Find(STableCell& cell, const Attribute* attribute) const;
  // The definition of the selected row; null when none is selected.
  virtual Attribute* ChosenAttribute() const;
  // The definition of the cell; null for row 0.
  virtual Attribute* GetAttribute(const STableCell& cell) const;
  // Scrolls the definition's row into view and selects it; false when absent.
  virtual bool Select(const Attribute* attribute);
  // Replaces the rows by the definitions, one row each, and selects again the
  // one chosen before when it is still listed.
  virtual void Fill(const std::vector<Attribute*>& attributes);

  // A definition that is not this document's own.
  bool IsAcceptable(AttributeDrag* drag) override;
  // Defines it in the document as one undoable edit.
  bool Accept(AttributeDrag* drag, std::uint32_t attributes, const SRect& bounds) override;
  // A name of the viewer's document that the viewer agrees to take.
  bool IsAcceptable(AttributeTableDrag* drag) override;
  bool Accept(AttributeTableDrag* drag, std::uint32_t attributes, const SRect& bounds) override;

 protected:
  // Category rows cannot be chosen.
  bool ClickSelect(const STableCell& cell, const SMouseDownEvent& event) override;
  void DrawCell(const STableCell& cell, const SRect& localRect) override;
  void ClickCell(const STableCell& cell, const SMouseDownEvent& event) override;
  void SelectionChanged() override;
  void ResizeFrameBy(std::int32_t dWidth, std::int32_t dHeight, bool refresh) override;

 private:
  Hypertext* document_ = nullptr;
  MessageT selectionMessage_;
  // The viewer's document's attribute of the dragged name; null when none.
  Attribute* NamedIn(const AttributeTableDrag* drag) const;

  HypertextView* viewer_ = nullptr;
  MessageT doubleClickMessage_ = msg_Nothing;
  bool flat_ = false;
  bool acceptDrops_ = false;
};
