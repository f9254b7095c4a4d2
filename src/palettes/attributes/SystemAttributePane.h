// The built-in attributes panel of the Attributes palette: the catalogue of
// built-in attributes by category. The default of one that allows it can be
// changed, after the document's warning about inherited defaults; read-only
// and preference attributes only show theirs. Typing a name's first letters
// selects it.
#pragma once

#include <vector>

#include "foundation/changes/ChangeKinds.h"
#include "palettes/attributes/AttributeViewPanel.h"

class CAttributeList;

class SystemAttributePane : public AttributeViewPanel {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Cuas");
  static constexpr PaneIDT kList = 70;
  static constexpr PaneIDT kDefault = 61;
  static constexpr PaneIDT kApply = 69;
  static constexpr const char* kSystemCategory = "System";
  // The change notice of a default.
  static constexpr ChangeMask kDefaultChanged = 0x1;

  using AttributeViewPanel::AttributeViewPanel;

  void Install(LBroadcaster* palette, Hypertext* document) override;
  void ListenToMessage(MessageT message, void* ioParam) override;
  Attribute* GetSelectedAttribute(PaneIDT tableID) override;
  LView* Scroller() override;
  // Selects the first row whose name begins with the palette's typeahead text.
  void DoTypeahead() override;

  // Sets the chosen attribute's default to the field's text, when the user agrees.
  virtual void Apply();
  virtual void ChangedSelection();

  // The categories and attributes under "System" that the editor shows, depth first.
  static std::vector<Attribute*> SystemAttributes(const Hypertext* document);

 protected:
  void FinishCreateSelf() override;

 private:
  CAttributeList* List();
};
