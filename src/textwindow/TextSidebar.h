// The strip at the side of the note text window. It draws the note's
// ancestors and a block of facts (created and modified dates, children and
// descendants, inbound and outbound links) below its subpanes: the prototype
// pop-up (50), the info button (51) and the attribute section (80 and 81),
// which control 83 (msg_AttributeToggle) shows and hides.
#pragma once

#include <cstdint>
#include <string>

#include "framework/commanders/LListener.h"
#include "framework/panes/EPane.h"
#include "framework/panes/LView.h"
#include "model/notes/NodeVector.h"
#include "textwindow/TextWindowMessages.h"

class DC;
class Node;
class SidebarHolder;

class TextSidebar : public LView, public EPane, public LListener {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Tsid");
  static constexpr PaneIDT kPrototypePopup = 50;
  static constexpr PaneIDT kInfoButton = 51;
  static constexpr PaneIDT kAttributeHeader = 80;
  static constexpr PaneIDT kAttributeList = 81;
  static constexpr PaneIDT kAttributeToggle = 83;
  // The first prototype's item in the pop-up.
  static constexpr int kFirstPrototypeItem = 3;
  static void Register();

  TextSidebar(const SPaneInfo& info, const SViewInfo& viewInfo);

  virtual void SetViewer(SidebarHolder* viewer) { viewer_ = viewer; }
  // Shows the note and rebuilds the prototype pop-up for it (quietly).
  virtual void ForNode(Node* note);
  // The prototype chosen in the pop-up; null for none.
  virtual Node* ChosenPrototype();
  void ListenToMessage(MessageT message, void* ioParam) override;
  // The frame's edge in the note's colour, on the sidebar's background.
  virtual void DrawEdge(DC* dc);
  // Each answers the y below what it drew.
  virtual std::int32_t DrawAncestors(DC* dc, std::int32_t y);
  virtual std::int32_t DrawInfo(DC* dc, std::int32_t y);
  virtual std::string Font() const { return "Lucida Grande"; }
  virtual void HideAttributes();
  virtual void ShowAttributes();
  virtual void ToggleAttributes();
  bool AttributesHidden() const { return attributesHidden_; }
  void Click(SMouseDownEvent& event) override;

 protected:
  void FinishCreateSelf() override;
  void DrawSelf() override;

 private:
  Node* note_ = nullptr;
  std::int32_t lineHeight_ = 12;
  bool attributesHidden_ = true;
  SidebarHolder* viewer_ = nullptr;
  NodeVector prototypes_;
};
