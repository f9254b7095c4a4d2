// The Inspector's border panel: the border colour, style ("BorderBevel"),
// width and dashing of the selected notes, each change one undoable edit of
// every selected note.
#pragma once

#include "actions/menus/ColorMenus.h"
#include "palettes/inspector/InspectorViewPanel.h"

class InspectorBorderPanel : public InspectorViewPanel {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Tbor");
  static constexpr PaneIDT kColor = 40;
  static constexpr PaneIDT kColorModifier = 41;
  static constexpr PaneIDT kColorSwatch = 45;
  static constexpr PaneIDT kStyle = 42;
  static constexpr PaneIDT kWidth = 43;
  static constexpr PaneIDT kDashed = 46;
  // The width pop-up's items, in order: the width each writes.
  static constexpr std::int32_t kWidths[] = {1, 2, 4};
  static constexpr const char* kDash = "5";
  static constexpr const char* kNoDash = "0";

  InspectorBorderPanel(const SPaneInfo& info, const SViewInfo& viewInfo, LCommander* commander);

  void ForHypertext(Hypertext* document) override;
  void ListenToMessage(MessageT message, void* ioParam) override;

  virtual void DoColor();
  virtual void DoStyle();
  virtual void DoWidth();
  virtual void DoDash();

 protected:
  void FinishCreateSelf() override;
  void BuildSelf(const NodeVector& selection) override;
  void EnableAllControls(bool enable) override;

 private:
  ColorMenus color_;
};
