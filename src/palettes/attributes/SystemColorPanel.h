// The colours panel of the Attributes palette: the document's named colours,
// the chosen one shown as a row of its shades. Colours are made, changed (by
// text or with the colour picker) and deleted; the whole table, with the
// document's fonts, is saved as a colour-scheme file, and a scheme file is
// loaded into the document.
#pragma once

#include <string>

#include "foundation/changes/ChangeKinds.h"
#include "palettes/attributes/AttributeViewPanel.h"

class Colors;
class PanelList;
class Prefs;

class SystemColorPanel : public AttributeViewPanel {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Cuco");
  static constexpr PaneIDT kList = 70;
  static constexpr PaneIDT kValue = 61;
  static constexpr PaneIDT kName = 62;
  static constexpr PaneIDT kSwatch = 65;
  static constexpr PaneIDT kDelete = 67;
  static constexpr PaneIDT kApply = 69;
  static constexpr PaneIDT kPick = 71;
  static constexpr PaneIDT kSave = 72;
  static constexpr PaneIDT kLoad = 73;
  // The colour notes have when they have none; it is not listed.
  static constexpr const char* kNormal = "normal";
  // The notice of a change of the colour table.
  static constexpr ChangeMask kColorsChanged = 0x100;

  using AttributeViewPanel::AttributeViewPanel;

  void Install(LBroadcaster* palette, Hypertext* document) override;
  void ListenToMessage(MessageT message, void* ioParam) override;
  LView* Scroller() override;

  virtual void Select(const std::string& name);
  // Stores the value field's colour under the name field's name (or the
  // chosen one's).
  virtual void Apply();
  // As Apply, with the colour the user picks starting from the value field's.
  virtual void Pick();
  virtual void ChangedSelection();
  virtual void Build();
  virtual void Delete();
  virtual void SetSwatch(const std::string& name);
  virtual void SaveColors();
  // Asks for a colour-scheme file and reads it into the document.
  virtual void LoadColors();
  virtual Colors* GetColors();

 protected:
  void FinishCreateSelf() override;

 private:
  PanelList* List();
  // The name Apply and Pick store under; empty when there is none.
  std::string TargetName();
  void Store(const std::string& name, const PColor& color);
};
