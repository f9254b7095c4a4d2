// The Info window of one note (view kind 10, window 223): the note's name on
// its colour, its dates, creator and text statistics, and a two-column table
// of its attributes by category. There the user edits the selected value
// (double click or Edit), edits a definition (the attribute editor, default
// only for built-in attributes, after the warning that notes inherit it),
// makes a new attribute, deletes a user attribute, or removes the note's own
// value so that the inherited or default value shows ("Use Default"). Every
// change is one undoable edit of the document.
#pragma once

#include <cstdint>
#include <string>

#include "framework/tables/LTableView.h"
#include "palettes/PaletteMessages.h"
#include "views/HypertextView.h"

class Attribute;
class AttributeTable;
class LPopupButton;
class TitlePane;

class CInfoView : public HypertextView {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Cinf");
  static constexpr ResIDT windowID = 223;
  static constexpr int kKind = 10;
  static constexpr PaneIDT kTable = 60;
  static constexpr PaneIDT kTitleStrip = 2001;
  static constexpr PaneIDT kDeleteButton = 4002;
  static constexpr PaneIDT kEditButton = 4004;
  static constexpr PaneIDT kNewButton = 4001;
  static constexpr PaneIDT kCreated = 100;
  static constexpr PaneIDT kModified = 101;
  static constexpr PaneIDT kCreator = 102;
  static constexpr PaneIDT kTextLength = 103;
  static constexpr PaneIDT kWords = 104;
  static constexpr PaneIDT kFamily = 105;
  static constexpr PaneIDT kLinks = 107;
  static constexpr PaneIDT kAllWords = 108;
  static constexpr PaneIDT kCategoryPopup = 80;
  static constexpr std::uint32_t kNameColumn = 1;
  static constexpr std::uint32_t kValueColumn = 2;
  static constexpr std::int32_t kWideNameColumn = 200;
  static constexpr const char* kTitle = "Info: ";
  static constexpr const char* kDelete = "Delete";
  static constexpr const char* kUseDefault = "Use Default";

  // Registers the window class, the window and the makers of both document
  // kinds ("CInfoView", "InfoView").
  static void Register();
  // The window on the note, at the size last dragged to (never below the
  // window's own), shown; 'nilP' when it cannot be made.
  static CInfoView* Create(Hypertext* document, Node* note, LCommander* commander);
  // The same at the window's own size.
  static CInfoView* CreateInfoView(Hypertext* document, Node* note, LCommander* commander);

  CInfoView(const SWindowInfo& info, LCommander* superCommander);

  virtual void ShowNodeInfo();
  virtual void ShowAttributes();
  // The value column again from the note, the selection kept.
  virtual void ReviseAttributes();
  virtual void Set();
  virtual void EditSelectedValue();
  virtual void CreateNewAttribute();
  virtual void DeleteAttribute();
  virtual void EditSelectedAttribute();
  virtual void EditSelected();
  virtual bool CanBeDeleted(const Attribute* attribute) const;
  // The buttons follow the selected cell.
  virtual void Adjust();
  virtual std::string SelectedValue() const;
  // The selected cell, its row wide-open; the null cell when none.
  virtual STableCell GetFirstSelectedCell() const;
  virtual const Attribute* GetAttribute(std::uint32_t row) const;
  virtual void SetColumnWidths();
  // "Delete" on a name, "Use Default" on a value.
  virtual void DoDeleteButton();
  // Adds the attribute's row after the row (as its child when asked) and its
  // sub-attributes' below it; answers the new row, or the row given when the
  // attribute shows no row.
  virtual std::uint32_t AddAttribute(const Attribute* attribute, std::uint32_t afterRow, bool asChild);
  virtual void SetPreferredWindowSize(std::int32_t width, std::int32_t height);
  virtual std::int32_t PreferredWindowHeight() const;
  virtual std::int32_t PreferredWindowWidth() const;
  virtual std::string SelectedAttribute() const;
  // Fills the category pop-up and shows the chosen category.
  virtual void BuildAttributeMenu();
  virtual void UpdateAttributeList();
  virtual void ShowAttributesFor(const std::string& category);
  // "User" when the document has user attributes, else "General".
  virtual int DefaultAttributeChoice() const;

  bool ObeyCommand(CommandT command, void* ioParam) override;
  void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, std::uint16_t& mark,
                         std::string& name) override;
  void ListenToMessage(MessageT message, void* ioParam) override;
  void ResizeFrameBy(std::int32_t dWidth, std::int32_t dHeight, bool refresh) override;
  // The selected cell's text on the clipboard.
  virtual void Copy();
  void DoGoTo(Node* note, long anchor) override;
  bool IsUpdateNeeded(const Node* note, ChangeMask mask) override;
  void Update(const Node* note) override;
  bool IsInView(const Node* note) const override;
  void DoRedraw(const Node* note) override;
  double ScaleFactor() const override { return 0.5; }
  std::string WindowTitle() const override;
  void MouseWheel(long delta) override;
  bool HasColorMenu() const override { return true; }

  AttributeTable* GetTable() const { return table_; }

 protected:
  void FinishCreateSelf() override;

 private:
  void SetNumber(PaneIDT pane, long long number, const std::string& suffix = {});
  Attribute* SelectedDefinition() const;
  void SelectRow(std::uint32_t row);

  AttributeTable* table_ = nullptr;
  TitlePane* titleStrip_ = nullptr;
  LPopupButton* categories_ = nullptr;
};
