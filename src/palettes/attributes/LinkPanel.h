// The link types panel of the Attributes palette: the document's link types by
// name, and for the chosen one its colour, whether its links are shown and
// labelled, and its line style. Applying stores the type (a new one is
// labelled with its name) and lets the views redraw their links; every type
// can be deleted but the two the program needs.
#pragma once

#include "foundation/changes/ChangeKinds.h"
#include "palettes/attributes/AttributeViewPanel.h"

class LinkTypes;
class PanelList;

class LinkPanel : public AttributeViewPanel {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Culk");
  static constexpr PaneIDT kList = 70;
  static constexpr PaneIDT kName = 61;
  static constexpr PaneIDT kColor = 62;
  static constexpr PaneIDT kVisible = 63;
  static constexpr PaneIDT kShowLabel = 64;
  static constexpr PaneIDT kBold = 65;
  static constexpr PaneIDT kDotted = 66;
  static constexpr PaneIDT kDelete = 67;
  static constexpr PaneIDT kApply = 69;
  static constexpr PaneIDT kStraight = 71;
  static constexpr PaneIDT kDashed = 72;
  // The notice that makes the views draw their links again.
  static constexpr ChangeMask kLinksChanged = 0x20;

  using AttributeViewPanel::AttributeViewPanel;

  void Install(LBroadcaster* palette, Hypertext* document) override;
  void ListenToMessage(MessageT message, void* ioParam) override;
  LView* Scroller() override;

  virtual void ChangedSelection();
  virtual void Apply();
  virtual void Delete();
  virtual void Build();
  // The document's link types; null without them.
  virtual LinkTypes* GetLinkTypes();
  // The names that cannot be deleted here.
  static bool IsProtected(const std::string& name);

 protected:
  void FinishCreateSelf() override;

 private:
  PanelList* List();
  // The check boxes and the style bit each stands for.
  struct StyleBox {
    PaneIDT box;
    std::uint32_t bit;
  };
  static const StyleBox kStyleBoxes[4];
};
