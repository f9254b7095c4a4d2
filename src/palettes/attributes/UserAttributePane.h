// The user attributes panel of the Attributes palette: the attributes the user
// defined, listed under "User". New ones are made, and a chosen one renamed or
// retyped, through the attribute editor; the chosen one's type, default and
// sequential flag can also be changed in place, and it can be deleted, each
// as one undoable edit.
#pragma once

#include <vector>

#include "palettes/attributes/AttributeViewPanel.h"

class CAttributeList;

class UserAttributePane : public AttributeViewPanel {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Cuap");
  static constexpr PaneIDT kList = 60;
  static constexpr PaneIDT kDefault = 61;
  static constexpr PaneIDT kType = 62;
  static constexpr PaneIDT kSequential = 63;
  static constexpr PaneIDT kDelete = 67;
  static constexpr PaneIDT kNew = 68;
  static constexpr PaneIDT kApply = 69;
  static constexpr const char* kUserCategory = "User";

  using AttributeViewPanel::AttributeViewPanel;

  void Install(LBroadcaster* palette, Hypertext* document) override;
  void ListenToMessage(MessageT message, void* ioParam) override;
  Attribute* GetSelectedAttribute(PaneIDT tableID) override;
  LView* Scroller() override;

  // Posts the removal of the chosen attribute.
  virtual void DeleteAttribute();
  // The attribute editor for a new attribute.
  virtual void CreateNewAttribute();
  // The attribute editor for the chosen attribute: name, type and default.
  virtual void EditChosen();
  // Posts the change of the chosen definition to the type, default and flag
  // of the fields, its notes' values converted: one undoable edit.
  virtual void Apply();
  virtual void ChangedSelection();

  // The attributes listed under "User", depth first; none without one.
  static std::vector<Attribute*> UserAttributes(const Hypertext* document);

 protected:
  void FinishCreateSelf() override;

 private:
  CAttributeList* List();
};
