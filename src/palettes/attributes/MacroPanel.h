// The macros panel of the Attributes palette: the document's macros by name,
// the chosen one's text beside it, and macros made, changed and deleted, or
// dropped from another document's list.
#pragma once

#include <string>

#include "model/document/MacroList.h"
#include "palettes/attributes/AttributeViewPanel.h"
#include "palettes/attributes/MacroListView.h"

class MacroPanel : public AttributeViewPanel, public MacroAcceptor {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("CuMa");
  static constexpr PaneIDT kList = 70;
  static constexpr PaneIDT kName = 61;
  static constexpr PaneIDT kText = 62;
  static constexpr PaneIDT kDelete = 67;
  static constexpr PaneIDT kApply = 69;

  using AttributeViewPanel::AttributeViewPanel;

  void Install(LBroadcaster* palette, Hypertext* document) override;
  void ListenToMessage(MessageT message, void* ioParam) override;
  LView* Scroller() override;

  // Defines the macro in the document (adding or replacing) and rebuilds.
  void AddMacro(const std::string& name, const std::string& value) override;
  virtual void ChangedSelection();
  virtual void Apply();
  virtual void Delete();
  virtual void Build();
  virtual std::string SelectedName();
  // A copy of the document's macros; empty without a document.
  virtual MacroList GetMacros();

 protected:
  void FinishCreateSelf() override;

 private:
  MacroListView* List();
};
