// The Stamps panel of the Attributes palette: the document's stamps listed by
// name, the chosen one's action shown beside it, stamps made, changed and
// deleted. Each edit sorts the document's list by name and brings the Stamps
// menu up to date; the stamps are applied from that menu.
#pragma once

#include <string>

#include "model/document/Stamp.h"
#include "palettes/attributes/AttributeViewPanel.h"

class PanelList;

class StampPanel : public AttributeViewPanel {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Cusp");
  static constexpr PaneIDT kList = 70;
  static constexpr PaneIDT kName = 61;
  static constexpr PaneIDT kAction = 64;
  static constexpr PaneIDT kDelete = 67;
  static constexpr PaneIDT kApply = 69;
  // What an empty name field is given when the user asks for a stamp.
  static constexpr const char* kUntitled = "untitled";

  using AttributeViewPanel::AttributeViewPanel;

  void Install(LBroadcaster* palette, Hypertext* document) override;
  void ListenToMessage(MessageT message, void* ioParam) override;
  LView* Scroller() override;

  // The fields show the chosen stamp, and the button says whether it changes one.
  virtual void ChangedSelection();
  // Stores the stamp the fields describe, replacing one of its name.
  virtual void Apply();
  virtual void Delete();
  // Refills the list, unless the user has a stamp chosen.
  virtual void Build();
  // Sorts the document's stamps by name, refills the list keeping the chosen
  // name, and rebuilds the Stamps menu.
  virtual void Rebuild();
  // The first stamp of that name; null when none.
  virtual const Stamp* FindStamp(const std::string& name);
  // The document's stamps; null without a document that keeps stamps.
  virtual Stamp::StampList* GetStamps();

 protected:
  void FinishCreateSelf() override;

 private:
  PanelList* List();
};
