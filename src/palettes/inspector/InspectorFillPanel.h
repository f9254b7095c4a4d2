// The Inspector's fill panel: the body colours ("Color", "Color2"), the body
// pattern, the fill image, translucency and the badge of the selected notes,
// each change one undoable edit of every selected note.
#pragma once

#include <memory>
#include <string>

#include "actions/menus/ColorMenus.h"
#include "palettes/inspector/InspectorViewPanel.h"

class BadgeMenu;
class FillMenu;
class SMenu;

class InspectorFillPanel : public InspectorViewPanel {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Tfil");
  static constexpr PaneIDT kColor = 30;
  static constexpr PaneIDT kColorModifier = 31;
  static constexpr PaneIDT kColorSwatch = 37;
  static constexpr PaneIDT kColor2 = 33;
  static constexpr PaneIDT kColor2Modifier = 34;
  static constexpr PaneIDT kColor2Swatch = 38;
  static constexpr PaneIDT kPattern = 32;
  static constexpr PaneIDT kFill = 35;
  static constexpr PaneIDT kTranslucent = 36;
  static constexpr PaneIDT kBadge = 50;
  // The pattern pop-up's items, in order: the pattern each writes.
  static constexpr const char* kPatterns[] = {"inherited", "-", "", "lines", "gradient", "radial", "diagonal",
                                              "cylinder"};
  static constexpr const char* kTranslucentOpacity = "50";
  static constexpr const char* kOpaqueOpacity = "100";

  InspectorFillPanel(const SPaneInfo& info, const SViewInfo& viewInfo, LCommander* commander);
  ~InspectorFillPanel() override;

  void ForHypertext(Hypertext* document) override;
  void ListenToMessage(MessageT message, void* ioParam) override;

  virtual void DoColor();
  virtual void DoColor2();
  virtual void DoPattern();
  virtual void DoFill();
  virtual void DoBadge();
  virtual void DoTranslucent();

  // The pattern pop-up's item for a pattern; the first for one it lacks.
  static int PatternItem(const std::string& pattern);

 protected:
  void FinishCreateSelf() override;
  void BuildSelf(const NodeVector& selection) override;
  void EnableAllControls(bool enable) override;

 private:
  ColorMenus color_;
  ColorMenus color2_;
  std::unique_ptr<SMenu> fillItems_;
  std::unique_ptr<FillMenu> fills_;
  std::unique_ptr<SMenu> badgeItems_;
  std::unique_ptr<BadgeMenu> badges_;
};
