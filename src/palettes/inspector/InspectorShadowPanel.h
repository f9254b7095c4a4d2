// The Inspector's shadow panel: whether the selected notes cast a shadow, how
// far and how blurred ("Shadow", "ShadowDistance", "ShadowBlur", set together)
// and its colour, each change one undoable edit of every selected note. The
// distance and blur take effect when Return is pressed in their fields or the
// check box is clicked, so that typing a number is one change, not one a key.
#pragma once

#include "actions/menus/ColorMenus.h"
#include "palettes/inspector/InspectorViewPanel.h"

class InspectorShadowPanel : public InspectorViewPanel {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Tshd");
  static constexpr PaneIDT kShadow = 60;
  static constexpr PaneIDT kDistance = 61;
  static constexpr PaneIDT kBlur = 62;
  static constexpr PaneIDT kColorSwatch = 63;
  static constexpr PaneIDT kColor = 64;
  static constexpr PaneIDT kColorModifier = 65;
  // Distances and blurs are kept within these.
  static constexpr std::int32_t kLeast = -100;
  static constexpr std::int32_t kMost = 100;

  InspectorShadowPanel(const SPaneInfo& info, const SViewInfo& viewInfo, LCommander* commander);

  void ForHypertext(Hypertext* document) override;
  void ListenToMessage(MessageT message, void* ioParam) override;
  // Return in the distance or blur field applies the shadow.
  bool HandleKeyPress(const EventRecord& event) override;

  virtual void DoShadow();
  virtual void DoColor();

  // The number a field's text starts with, within kLeast and kMost; 0 when
  // it starts with none.
  static std::int32_t ReadNumber(const std::string& text);

 protected:
  void FinishCreateSelf() override;
  void BuildSelf(const NodeVector& selection) override;
  void EnableAllControls(bool enable) override;

 private:
  ColorMenus color_;
};
